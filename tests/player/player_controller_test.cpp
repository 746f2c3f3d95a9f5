/*
 * Moves the player's body with simulated keys and mouse and checks its speed, view, jump, crouch
 * and contact with rock. The early tests each pin down one rule with exact figures. The last two
 * dig with a Digger, whose fists never rest, and let random moves look for a pose in which body or
 * camera ends up inside the rock. Digging leaves rubble behind, so these two clear the debris pool
 * as they go.
 */
#include <gtest/gtest.h>

#include "game/progress/progress.h"
#include "game/services/settings.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "player/fists/animated_hand.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"
#include "support/player_world.h"

namespace {

const Vec3 OpenFloor{-2.2f, 0.02f, -2.5f};

TEST(Body, WalksRunsAndCreepsAtItsSpeeds) {
  // Walking diagonally must be no faster than straight ahead, and creeping overrides running when
  // both keys are down.
  const std::pair<std::vector<Key>, float> gaits[] = {{{Key::W}, 3.5f},
                                                      {{Key::W, Key::D}, 3.5f},
                                                      {{Key::W, Key::LeftShift}, 3.5f * 1.65f},
                                                      {{Key::W, Key::LeftShift, Key::C}, 1.75f}};
  PlayerWorld game;
  for (const auto& [keys, speed] : gaits) {
    game.StandAt(OpenFloor);
    for (const Key key : keys) game.harness.Press(key);
    game.harness.Run(0.4);
    EXPECT_NEAR(Length(game.body->GroundVelocity()), speed, 0.01f);
    for (const Key key : keys) game.harness.Release(key);
  }
}

TEST(Body, RunsOnceItsRunBlendIsPastHalf) {
  // At this rate the blend rises by 1/1024 a frame and falls by 3/2048, exactly: it lands on one half and then passes
  // it by less than a thousandth, on the way up and on the way down.
  PlayerWorld game(4096);
  game.StandAt(OpenFloor);
  game.harness.Press(Key::W);
  game.harness.Press(Key::LeftShift);
  // 512 / 1024 is exactly one half, which does not count as running yet.
  game.harness.Step(512);
  EXPECT_FALSE(game.body->Running()) << "at one half";
  game.harness.Step();
  EXPECT_TRUE(game.body->Running()) << "just past one half";
  // Completes 1024 frames, so the blend starts its fall from a full 1.
  game.harness.Step(511);
  game.harness.Release(Key::LeftShift);
  // 341 frames take off 1023/2048 and leave 1025/2048, just above one half. The next frame leaves
  // 1022/2048.
  game.harness.Step(341);
  EXPECT_TRUE(game.body->Running()) << "falling, just above one half";
  game.harness.Step();
  EXPECT_FALSE(game.body->Running()) << "falling, just below one half";
}

TEST(Body, LooksWithTheMouseOnlyWhileTheCursorIsLocked) {
  PlayerWorld game;
  const auto pitchAfter = [&](float pixels) {
    game.harness.MoveMouseBy({0, pixels});
    game.harness.Step();
    return game.body->Pitch();
  };
  // Far more movement than needed, so the pitch stops at its limit.
  EXPECT_EQ(pitchAfter(5000), -85);
  Settings::SetInvertY(true);
  // Inverted, 1000 pixels turn the view by 80 degrees the other way, from -85 to -5.
  EXPECT_FLOAT_EQ(pitchAfter(1000), -5);
  game.harness.Tap(Key::Escape);
  // Escape has freed the cursor, so the same movement changes nothing until a click locks it
  // again. Then another 80 degrees lead from -5 to 75.
  EXPECT_FLOAT_EQ(pitchAfter(1000), -5);
  game.harness.Click();
  EXPECT_FLOAT_EQ(pitchAfter(1000), 75);
}

TEST(Body, JumpsAboutAsHighAtEveryFrameRate) {
  for (const int rate : {30, 60, 240}) {
    PlayerWorld game(rate);
    // Lets the body settle, so that the height of the floor is measured and not assumed.
    game.harness.Run(0.2);
    const float floor = game.Feet().y;
    float peak = 0;
    game.harness.Press(Key::Space);
    // As many frames as the rate make one second. Space stays down throughout, and the feet must
    // still be back on the floor at the end.
    for (int frame = 0; frame < rate; ++frame) {
      game.harness.Step();
      peak = std::max(peak, game.Feet().y - floor);
    }
    EXPECT_NEAR(peak, 0.9f, 0.11f) << rate;
    EXPECT_NEAR(game.Feet().y, floor, 0.002f) << rate;
  }
}

TEST(Body, StaysCrouchedUntilThereIsHeadroom) {
  PlayerWorld game;
  game.StandAt(OpenFloor);
  Node::Create("Overhang").Add<BoxCollider>(OpenFloor + Vec3(0, 1.6f, 2), Vec3(1, 0.5f, 2));
  game.harness.Press(Key::C);
  game.Hold(Key::W, 1);
  game.harness.Release(Key::C);
  // Under the overhang neither letting go of the crouch key nor trying to jump may raise the body.
  game.Hold(Key::Space, 0.5);
  EXPECT_TRUE(game.body->Crouching());
  EXPECT_NEAR(game.Eye().Position().y, PlayerController::CrouchEye, 0.03f);

  game.Hold(Key::W, 1.1);
  game.harness.Run(0.3);
  EXPECT_NEAR(game.Eye().Position().y, PlayerController::StandEye, 0.03f);
}

TEST(Body, StopsWithItsFistsAtTheRockAndSlidesAlongIt) {
  PlayerWorld game;
  game.Hold(Key::W, 1);
  // The rock face is at z = 3, and the resting fist stops short of it by its own radius.
  EXPECT_NEAR(game.Rig().Right()->RestFist().z, 3 - AnimatedHand::FistRadius, 0.07f);
  game.harness.Press(Key::D);
  game.Hold(Key::W, 0.5);
  EXPECT_GT(game.Feet().x, 1);
}

TEST(Body, ScootsACubeToTheSideThatItLiesOn) {
  PlayerWorld game;
  game.StandAt(OpenFloor);
  // Lies 4 cm to the right of the walking line, so the cube has to be pushed further right.
  const Vec3 start = OpenFloor + Vec3(0.04f, 0.045f, 0.85f);
  const RigidBody& cube = DebrisPool::I->Spawn(start, Vec3(0), VoxelWall::Concrete);
  game.Hold(Key::W, 0.35);
  EXPECT_GT(cube.Position().x, start.x + 0.02f);
}

/// The eye or a corner of the near plane is in rock.
bool SeesThroughRock() {
  const Camera& camera = *Camera::Main();
  // Rock that reaches past the near plane is cut open on screen even while the eye itself is
  // outside, hence the four corners.
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    if (VoxelWall::SolidAt(camera.ViewportToWorld({corner, camera.nearPlane}))) return true;
  }
  return VoxelWall::SolidAt(camera.Owner().Position());
}

/// Punches without a break, with fists that break any rock.
struct Digger : PlayerWorld {
  Digger() {
    Progress::SetLevel(UpgradeId::PunchArea, 1);
    Progress::Apply();
    // Set after Apply so that these values have the last word over anything derived from the
    // upgrade levels.
    Rig().damage = 1000;
    Rig().punchInterval = 0.1f;
    harness.Press(MouseButton::Left);
  }
};

TEST(Body, NeverSinksOrSeesThroughRockHoweverItThrashesAboutInItsBurrow) {
  Digger game;
  game.harness.Press(Key::W);
  for (int move = 0; move < 400; ++move) {
    // Keeps rubble from filling the burrow and getting in the way of the body.
    DebrisPool::I->Clear();
    // The target is always 0.9 m further north than the feet, so the random looks still dig
    // onwards.
    game.LookAt({Random::Range(-0.7f, 0.7f), Random::Range(-0.3f, 2.3f), game.Feet().z + 0.9f});
    for (const Key key : {Key::A, Key::D, Key::C, Key::Space, Key::LeftShift}) {
      Random::Value() < 0.3f ? game.harness.Press(key) : game.harness.Release(key);
    }
    for (int frame = 0; frame < 12; ++frame) {
      game.harness.Step();
      // Raised by the body's radius so that the thin capsule stays off the floor and a touch means
      // rock.
      const Vec3 shins = game.Feet() + Axis::Up * PlayerController::BodyRadius;
      ASSERT_GT(game.Feet().y, 0) << move;
      ASSERT_FALSE(SeesThroughRock()) << move;
      ASSERT_FALSE(Physics::CapsuleTouches(shins, game.Eye().Position(), 0.13f, QueryMask::World)) << move;
    }
  }
  // Beyond the wall's first face, which shows that the checks were made inside the burrow.
  EXPECT_GT(game.Feet().z, 3);
}

TEST(Body, WalksInAndOutOfARaggedTunnelThatItDug) {
  Digger game;
  // Pass 1 to walk north or -1 to walk south. The gaze is level, with a random sideways error.
  const auto stepTowards = [&](float north) {
    game.LookAt({Random::Range(-0.5f, 0.5f), game.Eye().Position().y, game.Feet().z + north * 0.6f});
    game.Hold(Key::W, 0.15);
  };
  for (int round = 0; round < 60 && game.Feet().z < 7; ++round) {
    // Covers the face with 4 columns and 7 rows, 0.3 m apart: x from -0.45 to 0.45, y from 0.1 to
    // 1.9. The random shifts make the tunnel ragged.
    for (int spot = 0; spot < 28; ++spot) {
      const Vec3 face =
          Vec3(IVec3(spot % 4, spot / 4, 0)) * 0.3f + Vec3(-0.45f, 0.1f, game.Feet().z + Random::Range(0.3f, 1.2f));
      game.LookAt(face + Random::InUnitBall() * 0.1f);
      game.harness.Run(0.12);
      DebrisPool::I->Clear();
    }
    stepTowards(1);
  }
  ASSERT_GE(game.Feet().z, 7);

  // From here on nothing is dug, so the way out must fit through the tunnel as it is.
  game.harness.Release(MouseButton::Left);
  for (int step = 0; step < 60 && game.Feet().z >= 3; ++step) stepTowards(-1);
  EXPECT_LT(game.Feet().z, 3);
}

}  // namespace
