/*
 * Follows rubble through its two forms: live bodies that cost physics, and resting records that
 * cost none until something wakes them. The tests put cubes in either form into the pool, step the
 * cell, and count how many move or rest and where. Boxes are lent to resting cubes near a live
 * body, so a test that needs a solid pile first puts a body close to it. The pool is shared
 * through RockCell, and a test that runs several rounds clears it between them.
 */
#include <gmock/gmock.h>

#include "game/progress/progress.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/node.h"
#include "rock/debris/debris_waker.h"
#include "support/rock_cell.h"

namespace {

using testing::ElementsAre;

constexpr float Edge = 0.11f;

class Debris : public testing::Test {
 protected:
  /// Cubes standing on one another, from the floor up.
  void RestStack(Vec3 foot, int cubes) {
    // Centres lie at half an edge plus whole edges: 0.055, 0.165, 0.275 and so on above the foot.
    for (int i = 0; i < cubes; ++i)
      pool.AddRest(foot + Axis::Up * (Edge * (static_cast<float>(i) + 0.5f)), {}, Edge, 1);
  }

  /// Only resting cubes that have been lent a box are found.
  static Collider* PileBoxAt(Vec3 point) {
    // The buffer starts out null, so finding nothing gives a null result that callers can test
    // for.
    std::array<Collider*, 1> buffer{};
    Physics::OverlapSphere(point, 0.01f, LayersOf(GameLayer::PileBox), buffer);
    return buffer[0];
  }

  /// A body that stays where it is, and so keeps the piles around it solid.
  void Hover(Vec3 at) {
    pool.Spawn(at, Vec3(0), 1).SetUsesGravity(false);
    // The steps let the pool notice the new body and lend boxes to the cubes around it.
    cell.Step(2);
  }

  std::vector<float> Heights() const {
    std::vector<float> heights;
    pool.ForEachCube([&](Vec3 at, Quat, float, int, bool) { heights.push_back(at.y); });
    return heights;
  }

  std::vector<int> Tiers() const {
    std::vector<int> tiers;
    pool.ForEachCube([&](Vec3, Quat, float, int tier, bool) { tiers.push_back(tier); });
    return tiers;
  }

  void ExpectAllRestInTheOpen(int cubes, double seconds) {
    // ASSERT leaves this helper only, not the test that called it, so the test goes on after a
    // failure here.
    ASSERT_TRUE(cell.RunUntilAtRest(seconds)) << pool.PhysicsCount() << " cubes still move";
    EXPECT_EQ(pool.RestCount(), cubes);
    pool.ForEachCube([](Vec3 at, Quat, float, int, bool) {
      // A centre this low would mean that the cube has sunk into the floor.
      EXPECT_GT(at.y, 0.02f);
      EXPECT_FALSE(VoxelWall::SolidAt(at)) << at.x << " " << at.y << " " << at.z;
    });
    // Lent boxes are kept for a while after the last body comes to rest. After 1.1 seconds none
    // may be left within 30 of the origin.
    cell.Run(1.1);
    std::array<Collider*, 1> buffer{};
    EXPECT_TRUE(Physics::OverlapSphere(Vec3(0), 30, DebrisPool::LayerMask, buffer).empty())
        << "a pile costs no physics";
  }

  RockCell cell;
  // Members are built in order of declaration, so cell has to stay above this one.
  DebrisPool& pool = RockCell::Pool();
};

TEST_F(Debris, EveryCellOfABlastEndsAsOneRestingCube) {
  cell.BuildNorth();
  RockCell::DigRaggedTunnel(32);
  const int broken = VoxelWall::Blast({0, 1.3f, 7.1f}, 1.25f, 1000, &pool, 0).broken;
  // Guards the setup: a blast that broke little would make the count below prove nothing.
  EXPECT_GT(broken, 2000);
  ExpectAllRestInTheOpen(broken, 8);
}

TEST_F(Debris, EveryCellOfATunnelPunchedThroughItsOwnRubbleEndsAsOneRestingCube) {
  VoxelWall& wall = cell.BuildNorth();
  const std::vector<IVec2> pattern = Progress::AreaPattern(8);
  int broken = 0;
  for (int depth = 0; depth < 12; depth += 2) {
    const IVec3 target(RockCell::Ahead.x, 6, depth);
    // Damage 2 breaks two concrete cells of 1 hp in every column, which is why the depth advances
    // by 2. Six blows on a pattern of 69 cells give 69 * 12 = 828.
    broken += wall.Punch(target, RockCell::Out, &pool, {.damage = 2, .pattern = pattern, .penetrate = 7}).broken;
    cell.Run(0.4);
  }
  EXPECT_EQ(broken, 69 * 12);
  ExpectAllRestInTheOpen(broken, 6);
}

TEST_F(Debris, AKickComesLateAndNotToTheNextCubeOfTheSameBody) {
  for (const bool reused : {false, true}) {
    pool.Clear();
    pool.SpawnNextStep({0, 2, 0}, Vec3(0), 1, {3, 0, 0}, 0.1f);
    cell.Step(2);
    RigidBody& body = *pool.NearestLive({0, 2, 0}, 1);
    EXPECT_EQ(body.Velocity().x, 0);
    if (reused) {
      // The pool hands the same body out again for the next cube, as the address check confirms.
      // The pending kick belongs to the cube that left and must not reach its successor.
      pool.Despawn(body, false);
      ASSERT_EQ(&pool.Spawn({0, 2, 0}, Vec3(0), 1), &body);
    }
    cell.Run(0.2);
    EXPECT_NEAR(body.Velocity().x, reused ? 0 : 3, 0.1f);
  }
}

TEST_F(Debris, AFreshCubeSlidesBeforeItGrips) {
  const RigidBody& body = pool.Spawn({0, 0.06f, 0}, {1, 0, 0}, 1);
  // At 0.35 seconds the cube still has nearly all its speed of 1; by 0.7 seconds friction has
  // stopped it.
  cell.Run(0.35);
  EXPECT_GT(body.Velocity().x, 0.9f);
  cell.Run(0.35);
  EXPECT_LT(body.Velocity().x, 0.1f);
}

TEST_F(Debris, NothingRestsInANoRestZoneOrOnABodyThatStaysLive) {
  DebrisPool::NoRestZones.push_back({{-1, 0, -1}, {1, 0.1f, 1}});
  pool.AddMoving({0, Edge * 0.5f, 0}, {}, Edge, 1);
  // The lower cube's centre at 0.055 is inside the zone, which ends at 0.1. This one at 0.165 is
  // above it and stays live just because the cube below does.
  pool.AddMoving({0, Edge * 1.5f, 0}, {}, Edge, 1);
  cell.Run(1);
  EXPECT_EQ(pool.RestCount(), 0);
  // The list is static, so a zone left in it would also apply to the tests that follow.
  DebrisPool::NoRestZones.clear();
  EXPECT_TRUE(cell.RunUntilAtRest(0.3));
}

TEST_F(Debris, OverBudgetSlowCubesRestWithoutWaitingToBeStill) {
  std::vector<RigidBody*> bodies;
  for (const float x : {0.f, 0.5f, 1.f}) bodies.push_back(&pool.Spawn({x, 0.06f, 0}, Vec3(0), 1));
  pool.physicsBudget = 2;
  for (int step = 0; step < 40; ++step) {
    // Jolting the bodies at every step keeps them from counting as still. With three bodies and a
    // budget of 2, one has to rest all the same.
    for (RigidBody* body : bodies) DebrisPool::Jolted(*body);
    cell.Step();
  }
  EXPECT_EQ(pool.RestCount(), 1);
}

TEST_F(Debris, ACubeThatFallsOutOfTheWorldIsReturned) {
  pool.AddMoving({0, -2, 0}, {}, Edge, 1);
  EXPECT_TRUE(cell.RunUntilAtRest(1));
  // The cube went back to the pool without becoming a resting record.
  EXPECT_EQ(pool.RestCount(), 0);
}

TEST_F(Debris, ASaveSeesBodiesThenRecordsAndNoCubeInAMachine) {
  pool.AddRest({1, 0, 0}, {}, Edge, 11);
  pool.AddRest({2, 0, 0}, {}, Edge, 2);
  pool.AddRest({3, 0, 0}, {}, Edge, 3);
  pool.WakeInSphere({2, 0, 0}, 0.1f);
  pool.AddRest({4, 0, 0}, {}, Edge, 0);
  pool.Spawn({0, 1, 0}, Vec3(0), 5).SetKinematic(true);
  // The woken cube of tier 2 comes first as a body. The records follow in slot order, with the
  // last one added filling the slot that tier 2 left. Tiers are held to the range 1 to 10, so 11
  // reads as 10 and 0 as 1. The kinematic cube of tier 5 is skipped.
  EXPECT_THAT(Tiers(), ElementsAre(2, 10, 1, 3));

  pool.SpawnNextStep({0, 1, 0}, Vec3(0), 1);
  // Clear has to drop the queued spawn too, or the cube would turn up in the next step.
  pool.Clear();
  cell.Step(2);
  EXPECT_THAT(Tiers(), ElementsAre());
}

TEST_F(Debris, APileIsSolidOnlyNearABodyAndAHardStrikeWakesIt) {
  RestStack({0.5f, 0, 0.5f}, 1);
  RestStack({3.5f, 0, 0.5f}, 1);
  Hover({1.5f, 1, 1.5f});
  EXPECT_EQ(PileBoxAt({3.5f, 0.05f, 0.5f}), nullptr);
  Collider* box = PileBoxAt({0.5f, 0.05f, 0.5f});
  ASSERT_NE(box, nullptr);

  // A strike of 4 is too weak to wake anything, while the cube thrown down at 5 is hard enough.
  pool.Struck(*box, 4);
  EXPECT_EQ(pool.RestCount(), 2);
  pool.Spawn({0.5f, 0.5f, 0.5f}, {0, -5, 0}, 1);
  cell.Run(0.15);
  EXPECT_EQ(pool.RestCount(), 1);
}

TEST_F(Debris, ResolvingAPileBoxWakesItsCube) {
  pool.AddRest({0, 0.05f, 0}, {}, Edge, 6);
  Hover({0, 1, 0});
  const RigidBody* body = pool.Resolve(PileBoxAt({0, 0.05f, 0}));
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(DebrisPool::TierOf(*body), 6);
  // The cube is live now, so its own shape leads straight back to the same body with nothing more
  // to wake.
  EXPECT_EQ(pool.Resolve(body->Shape()), body);
  EXPECT_EQ(pool.RestCount(), 0);
}

TEST_F(Debris, ABuriedCubeIsHiddenFromTheVacuumUntilItIsUncovered) {
  for (const bool bulk : {false, true}) {
    pool.Clear();
    const Vec3 middle(0.125f);
    if (bulk) pool.BeginBulk();
    pool.AddRest(middle, {}, 0.01f, 1);
    // Three cubes on each of five sides hide the middle one; the side below is not needed. Taking
    // one cube from the right leaves two there, and that is enough to uncover it. Bulk loading
    // must reach the same state.
    for (const Vec3& side : {Axis::Up, Axis::Right, -Axis::Right, Axis::Forward, -Axis::Forward}) {
      for (int i = 0; i < 3; ++i) pool.AddRest(middle + side * 0.25f, {}, 0.01f, 1);
    }
    if (bulk) pool.EndBulk();

    std::vector<RigidBody*> woken;
    EXPECT_EQ(pool.WakeInTube(middle, middle, 0.1f, middle, 9, woken), 0);
    EXPECT_EQ(pool.WakeInSphere(middle + Axis::Right * 0.25f, 0.01f, 1), 1);
    EXPECT_EQ(pool.WakeInTube(middle, middle, 0.1f, middle, 9, woken), 1);
  }
}

TEST_F(Debris, TheTubeTakesTheNearestVisibleCubesFirst) {
  for (const float z : {0.f, 0.5f, 1.f, 1.5f, 2.f}) RestStack({0, 0, z}, 1);
  std::vector<RigidBody*> woken;
  // The tube ends at 1.6 with a radius of 0.35, so the cube at z = 2 is out of reach. Nearness is
  // measured from z = 3: first 1.5, then 1 is refused by the filter, then 0.5.
  pool.WakeInTube({0, 0, -1}, {0, 0, 1.6f}, 0.35f, {0, 0, 3}, 2, woken, [](Vec3 at) { return at.z != 1; });
  ASSERT_EQ(woken.size(), 2);
  EXPECT_EQ(woken[0]->Position().z, 1.5f);
  EXPECT_EQ(woken[1]->Position().z, 0.5f);
}

TEST_F(Debris, AWakeSpreadsUpAStackButPushesOnlyWhatItReached) {
  RestStack(Vec3(0), 5);
  const Vec3 second(0, Edge * 1.5f, 0);
  // Returns 1 for the cube inside the sphere, yet four of the five wake, since those above lose
  // their support. The push goes to the first alone.
  EXPECT_EQ(pool.WakeInSphere(second, 0.01f, DebrisPool::NoLimit, 4), 1);
  EXPECT_EQ(pool.RestCount(), 1);
  EXPECT_NEAR(Distance(pool.NearestLive(second, 0.01f)->Velocity(), {0, 1.2f, 0}), 0, 1e-5f);
  EXPECT_EQ(pool.NearestLive(second + Axis::Up * Edge, 0.01f)->Velocity(), Vec3(0));

  pool.Clear();
  RestStack(Vec3(0), 900);
  pool.WakeAbove({0, -Edge / 2, 0}, Edge);
  EXPECT_THAT(pool.PhysicsCount(), testing::AllOf(testing::Gt(100), testing::Le(800))) << "the spread is capped";
}

TEST_F(Debris, WhatLayOnACubeThatLeftWhileTheBudgetWasFullFallsOnceThereIsRoom) {
  RigidBody& base = pool.Spawn({1, Edge / 2, 0}, Vec3(0), 1);
  RestStack({1, Edge, 0}, 3);
  pool.Spawn({-1, 1, 0}, Vec3(0), 1);
  pool.physicsBudget = 2;
  // Two bodies fill the budget of 2, so removing the base makes room for just one of the three
  // cubes above. The others must wait their turn and still be woken later.
  pool.Despawn(base, true);
  for (int step = 0; step < 150; ++step) {
    cell.Step();
    ASSERT_LE(pool.PhysicsCount(), pool.physicsBudget) << "step " << step;
  }
  EXPECT_TRUE(cell.RunUntilAtRest(3));
  EXPECT_EQ(pool.RestCount(), 4);
  // The top cube started at 0.385, above the limit of 0.33, so it would show up here if it had
  // stayed in place.
  EXPECT_THAT(Heights(), testing::Each(testing::Lt(Edge * 3))) << "nothing hangs where the stack stood";
}

TEST_F(Debris, RockThatGoesWakesWhatLayOnIt) {
  VoxelWall& wall = cell.BuildNorth();
  wall.Carve(RockCell::Ahead, RockCell::Ahead);
  pool.AddRest(wall.VoxelCenter(RockCell::Ahead), {}, Edge, 1);
  // Breaks the cell beneath the cube, which takes away what it rests on.
  wall.Punch(RockCell::Ahead - IVec3(0, 1, 0), RockCell::Out, &pool, {});
  EXPECT_EQ(pool.RestCount(), 0);
}

TEST_F(Debris, ARayFindsThePileAndAWakerBoxClearsIt) {
  RestStack({0.1f, 0, 1.1f}, 1);
  RestStack({0.6f, 0, 1.1f}, 1);
  EXPECT_THAT(pool.RayToPile({0.1f, 0.05f, 0}, Axis::Forward, 2), testing::Optional(testing::FloatEq(1.05f)));
  // The pile is met at 1.05, so a ray of length 1 stops short of it.
  EXPECT_EQ(pool.RayToPile({0.1f, 0.05f, 0}, Axis::Forward, 1), std::nullopt);

  Node& node = Node::Create("Waker");
  auto& box = node.Add<BoxCollider>(Vec3(0, 0, 1));
  // As a trigger the box does not push anything; the waker uses it to mark the region to clear.
  // The cube at x = 0.6 lies outside and keeps resting.
  box.SetTrigger(true);
  node.Add<DebrisWaker>(box);
  cell.Step(2);
  EXPECT_EQ(pool.RestCount(), 1);
}

}  // namespace
