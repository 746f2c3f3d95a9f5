/*
 * Walks a capsule-shaped character through boxes of rock and checks where it ends up. `Walk`
 * imitates a player's frames by adding gravity to the wanted velocity, moving the body and
 * gathering what it touched. The expected positions share two distances: the feet rest `Skin`
 * above the ground, and the body's axis keeps 0.18 from a wall.
 */
#include "platform/physics/character_controller.h"

#include <random>

#include "platform/physics/physics_fixture.h"

namespace {

constexpr float Cell = 0.125f;
constexpr float Skin = 0.02f;

class Walking : public PhysicsFixture {
 protected:
  Walking() {
    Floor();
    body.Owner().SetLayer(9);
  }

  Vec3 Feet() const { return body.Owner().Position(); }

  /// Moves as the player does, and returns everything that it touched on the way.
  CharacterController::Touches Walk(Vec3 velocity, float seconds, float delta = 1 / 60.0f) {
    CharacterController::Touches all;
    for (int frame = RoundToInt(seconds / delta); frame > 0; --frame) {
      // On the ground the fall speed restarts at 2 in each frame, so the body is still pressed
      // down and stays grounded. In the air it keeps growing by 20 m/s each second.
      fall = (body.Grounded() ? 2 : fall) + 20 * delta;
      const auto touches = body.Move((velocity - Axis::Up * fall) * delta);
      all = {all.below || touches.below, all.sides || touches.sides, all.above || touches.above};
    }
    return all;
  }

  CharacterController& body = Node::Create("Player").Add<CharacterController>();
  float fall = 0;
};

TEST_F(Walking, ClimbsTwoCellsButNotThreeAtAnyFrameRate) {
  BoxSetCollider& rock = Rock({});
  for (const float delta : {0.04f, 1 / 60.0f, 0.001f}) {
    for (const int cells : {1, 2, 3}) {
      rock.SetBoxes(std::vector<Bounds>{{{-9, 0, 1}, {9, cells * Cell, 9}}});
      body.Owner().SetPosition({0, 0.05f, 0});
      Walk({1, 0, 4}, 1, delta);
      EXPECT_NEAR(Feet().y, Skin + (cells < 3 ? cells * Cell : 0), 0.002f) << cells << " cells, " << delta << " s";
      // Two cells are 0.25 high and are climbed without losing way, so z reaches 4. Three are
      // 0.375 and stop the body at 1 - 0.18 = 0.82.
      EXPECT_NEAR(Feet().z, cells < 3 ? 4 : 0.82f, 0.05f) << cells << " cells, " << delta << " s";
    }
  }
}

TEST_F(Walking, RunsUpVoxelStairsAndStandsStillOnAnEdge) {
  std::vector<Bounds> stairs;
  for (int i = 0; i < 40; ++i) stairs.push_back({{-1, i * Cell, 1 + i * Cell}, {1, (i + 1) * Cell, 9}});
  Rock(stairs);
  // A frame covers 0.24, almost two steps of the stairs at once, and 15 frames must still make the
  // full 3.6.
  Walk({0, 0, 6}, 0.6f, 0.04f);
  EXPECT_NEAR(Feet().z, 3.6f, 0.05f);

  const Vec3 stopped = Feet();
  Walk(Vec3(0), 5);
  EXPECT_TRUE(body.Grounded());
  EXPECT_THAT(Feet(), IsNear(stopped, 0.002f));
}

TEST_F(Walking, SlidesAndFallsAlongTheSeamsOfAWall) {
  std::vector<Bounds> cells;
  for (int i = 0; i < 40 * 40; ++i) {
    // The remainder of `i` picks the height and the quotient picks z, which gives a wall 5 high
    // and 5 long, full of seams that could catch the body.
    const Vec3 corner(0.25f, i % 40 * Cell, static_cast<float>(i - i % 40) / 40 * Cell);
    cells.push_back({corner, corner + Cell});
  }
  Rock(cells);
  body.Owner().SetPosition({0, 2, 0.5f});
  EXPECT_TRUE(Walk({2, 0, 3}, 1).sides);
  EXPECT_THAT(Feet(), IsNear(Vec3(0.07f, Skin, 3.5f), 0.005f));
}

TEST_F(Walking, SlipsPastBumpsOnAWallAndComesToRestInACorner) {
  std::vector<Bounds> wall{{{0.25f, 0, -1}, {1, 3, 9}}, {{-9, 0, 6}, {1, 3, 7}}};
  // The bumps reach out to x = 0.125, into the way of a body that walks along x = 0 and needs 0.18
  // to its side.
  for (const float z : {1, 2, 3, 4}) wall.push_back({{0.25f - Cell, z * 0.3f, z}, {1, z * 0.3f + Cell, z + Cell}});
  Rock(wall);
  for (const float intoWall : {0, 15, 35}) {
    body.Owner().SetPosition(Vec3(0));
    const Vec3 velocity = Euler(0, intoWall, 0) * Vec3(0, 0, 4);
    Walk(velocity, 4);
    const Vec3 corner = Feet();
    EXPECT_NEAR(corner.z, 5.82f, 0.002f) << intoWall << " degrees";
    // One more frame of pushing must not shift the body, which would show as trembling in the
    // corner.
    Walk(velocity, 1 / 60.0f);
    EXPECT_LT(Length(Feet() - corner), 0.002f) << intoWall << " degrees";
  }
}

TEST_F(Walking, StopsAtCeilingsAndDoesNotClimbSteepSlopes) {
  Block({-1, 2, -1}, {1, 3, 1});
  EXPECT_TRUE(body.Move(Axis::Up).above);
  EXPECT_NEAR(Feet().y, 0.2f - Skin, 0.002f);

  Block({-2, -4, 3}, {2, 4, 4}).Owner().SetRotation(Euler(25, 0, 0));
  Walk({0, 0, 4}, 3);
  EXPECT_LT(Feet().y, 0.05f);
}

TEST_F(Walking, LeavesWhatItStartsInside) {
  Block({0.1f, 0, -9}, {1, 3, 9});
  // Starts 0.2 deep in the floor and 0.08 too near the wall, and must be out of both within six
  // frames.
  body.Owner().SetPosition({0, -0.2f, 0});
  Walk(Vec3(0), 0.1f);
  EXPECT_THAT(Feet(), IsNear(Vec3(-0.08f, Skin, 0), 0.002f));

  // This ceiling is lower than the body is tall, yet the body must still walk out from under it.
  Block({-9, 1.75f, -1}, {1, 3, 1});
  Walk({0, 0, 3}, 1);
  EXPECT_THAT(Feet(), IsNear(Vec3(-0.08f, Skin, 3), 0.06f));
}

TEST_F(Walking, NeverEntersOrSticksInRaggedRock) {
  std::mt19937 random(7);
  std::vector<Bounds> rock;
  for (int z = -16; z < 16; ++z) {
    for (int x = -16; x < 16; ++x) {
      const int fromWall = 15 - std::max(std::abs(x), std::abs(z));
      const Vec3 foot(x * Cell, 0, z * Cell);
      // The ground rises by zero to two cells at random, so each step of it can be climbed. The
      // fixed seed gives the same rock in each run.
      rock.push_back({foot - Axis::Up, foot + Vec3(Cell, random() % 3 * Cell, Cell)});
      for (int y = 0; y < 32 && fromWall < 3; ++y) {
        const Vec3 corner = foot + Axis::Up * (y * Cell);
        if (fromWall < 1 || random() % 3 == 0) rock.push_back({corner, corner + Cell});
      }
    }
  }
  Rock(rock);

  body.Owner().SetPosition({0, 0.5f, 0});
  for (int heading = 0; heading < 360; heading += 17) {
    for (int frame = 0; frame < 60; ++frame) {
      Walk(Euler(0, heading + frame, 0) * Vec3(0, 0, 5), 1 / 60.0f);
      // The probe reaches 0.01 into the gap that the body keeps from rock, so it fails before the
      // body itself would touch.
      ASSERT_FALSE(Physics::CapsuleTouches(Feet() + Axis::Up * 0.16f, Feet() + Axis::Up * 1.64f, 0.17f, LayersOf(0)));
    }
    // Twice the way back for half a second leads exactly to the centre, unless the body is stuck.
    Walk(Vec3(-Feet().x, 0, -Feet().z) * 2.0f, 0.5f);
    ASSERT_LT(Length(Vec2(Feet().x, Feet().z)), 0.3f) << heading;
  }
}

}  // namespace
