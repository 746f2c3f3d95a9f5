/*
 * Checks the punching arm through its poses: rest, reach, impact and what the camera sees of it.
 * Some tests call StartPunch and Tick directly to choose the length of a frame, while others go
 * through the player's input. Impacts are counted by the callback passed to StartPunch, which must
 * run once for a punch that lands and not at all for one that is called off.
 */
#include "player/fists/animated_hand.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "rock/debris/debris_pool.h"
#include "support/player_world.h"

namespace {

TEST(Arm, TheLeftMirrorsTheRight) {
  const PlayerWorld game;
  const Vec3 right = game.Eye().PointToLocal(game.Rig().Right()->RestFist());
  const Vec3 left = game.Eye().PointToLocal(game.Rig().Left()->RestFist());
  EXPECT_GT(right.x, 0);
  // Both fists are measured in the eye's space, where mirroring means no more than negating x.
  EXPECT_LT(Distance(left, right * Vec3(-1, 1, 1)), 0.001f);
  EXPECT_TRUE(game.harness.Logged(Log::Level::Error).empty());
}

TEST(Arm, BuiltFromAModelWithoutItsBonesSaysSoAndStillPunches) {
  PlayerWorld game;
  // Has only two of the bones that the arm looks for, and no clips.
  const Model bare{.root = {.name = "Arm", .children = {{.name = "BoneArm"}, {.name = "BoneIndexBase"}}}};
  AnimatedHand arm(bare, nullptr, game.Eye(), 1);
  const std::vector<std::string> logged = game.harness.Logged(Log::Level::Error);
  EXPECT_THAT(logged, testing::Contains("Hand bone missing: BoneHand"));
  EXPECT_THAT(logged, testing::Contains("Hand clip missing: hand_punch"));
  EXPECT_THAT(logged, testing::Not(testing::Contains("Hand bone missing: BoneArm")));
  // The player's own two arms log no errors, so these lines all come from the bare arm. The prefix
  // leaves out the messages about clips.
  EXPECT_EQ(std::ranges::count_if(logged, [](const std::string& line) { return line.starts_with("Hand bone"); }), 15);

  int impacts = 0;
  arm.StartPunch(
      game.Eye().PointToWorld({0, 0, 1}), [&] { ++impacts; }, 0.5f);
  for (int frame = 0; frame < 4; ++frame) arm.Tick(0.2f, 0, 0);
  EXPECT_EQ(impacts, 1);
  const AnimatedHand::WorldPose grip = arm.GripPose();
  // NaN fails every ordinary comparison, so it has to be asked for by name.
  EXPECT_FALSE(glm::any(glm::isnan(arm.FistFront())) || glm::any(glm::isnan(grip.position)));
}

TEST(Arm, ReachesNoFurtherThanItsLimitAndLandsOnceInALongFrame) {
  PlayerWorld game;
  game.StandAt({-2, 0.02f, -2});
  AnimatedHand& arm = *game.Rig().Right();
  int impacts = 0;
  arm.StartPunch(
      game.Eye().PointToWorld({0, 0, 4}), [&] { ++impacts; }, 0.5f);
  // One tick longer than the whole punch must still stop at the impact, with the fist fully out.
  // The target is 4 m away, so it is the limit that holds the fist back.
  arm.Tick(1, 0, 0);
  EXPECT_NEAR(Distance(arm.FistFront(), arm.RestFist()), AnimatedHand::MaxReach, 0.03f);
  for (int frame = 0; frame < 3; ++frame) arm.Tick(1, 0, 0);
  EXPECT_EQ(impacts, 1);

  arm.StartPunch(
      game.Eye().PointToWorld({0, 0, 1}), [&] { ++impacts; }, 0.5f);
  // Letting go before the impact calls the punch off, so the count stays at 1.
  arm.SetHolding(false);
  arm.Tick(1, 0, 0);
  EXPECT_EQ(impacts, 1);
}

TEST(Arm, NeverShowsItsOpenEndNotEvenWhenACraterWidensTheView) {
  PlayerWorld game;
  game.StandAt({1.5f, 0.02f, 1});
  const auto& skin = *game.Eye().FindChild("HandR")->FirstBelow<SkinnedMeshRenderer>();
  const std::vector<Vec3> atRest = skin.BakeWorldPositions();
  // Finds the vertex furthest back while the player faces along +z. Its index is kept, as it names
  // the same vertex in the later bakes.
  const auto rearmost = std::ranges::min_element(atRest, {}, [](Vec3 v) { return v.z; }) - atRest.begin();

  game.Hold(MouseButton::Right, 0.92);
  for (int frame = 0; frame < 60; ++frame) {
    game.harness.Step();
    const Vec3 at = Camera::Main()->WorldToViewport(skin.BakeWorldPositions()[rearmost]);
    // The arm comes in from the lower right, so its end is in view once it is in front of the
    // camera, left of the right edge and above the bottom one.
    ASSERT_FALSE(at.z > 0 && at.x < 1 && at.y > 0) << frame;
  }
}

TEST(Arm, KnocksACubeOutOfItsWay) {
  PlayerWorld game;
  const Vec3 target = game.Eye().PointToWorld({0, 0, 1.2f});
  RigidBody& cube = DebrisPool::I->Spawn(Lerp(game.Rig().Right()->RestFist(), target, 0.5f), Vec3(0), 1);
  // Without this the fall alone could pass the test: 0.2 s at ordinary gravity gives about 2 m/s.
  cube.SetUsesGravity(false);
  game.harness.Click();
  EXPECT_TRUE(game.harness.RunUntil([&] { return Length(cube.Velocity()) > 1; }, 0.2));
}

}  // namespace
