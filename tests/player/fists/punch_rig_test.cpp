/*
 * Drives the fists, toolbar, charged punch and aim highlight through simulated input, and reads
 * the outcome from the rig, the stats and the global time scale. A landing slows that scale, and
 * the rig has to bring it back to 1 by itself without undoing a pause. Most tests use Boxer, which
 * counts landings through the rig's event, so that they can wait for an impact instead of guessing
 * its frame.
 */
#include <gmock/gmock.h>

#include "game/progress/achievements.h"
#include "game/progress/progress.h"
#include "game/run/stats.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "player/camera_shake.h"
#include "player/fists/aim_highlight.h"
#include "player/fists/animated_hand.h"
#include "rock/walls/voxel_wall.h"
#include "support/player_world.h"

namespace {

using Tool = PunchRig::Tool;

/// Counts the punches that land.
struct Boxer : PlayerWorld {
  explicit Boxer(double framesPerSecond = 60) : PlayerWorld(framesPerSecond) {
    // Landed is a static event and the callback holds this object's address, so a Boxer must stay
    // where it was built.
    PunchRig::Landed.Subscribe(Rig(), [this](const PunchResult&) { ++landed; });
  }

  // The count is copied at the call, so only a landing after that moment will do. Gives up after
  // one second.
  [[nodiscard]] bool AwaitLanding() {
    return harness.RunUntil([this, before = landed] { return landed > before; }, 1);
  }
  // The punch is thrown when the button is let go. Landings during the hold do not count, because
  // the waiting starts after it.
  [[nodiscard]] bool ChargedPunch(double seconds) {
    Hold(MouseButton::Right, seconds);
    return AwaitLanding();
  }

  int landed = 0;
};

// Falls in the window for a perfect punch, which is recognised below by its cooldown of 50 instead
// of 42.5.
constexpr double GreenSeconds = 0.84 * PunchCharge::ChargeTime;

TEST(Punch, TheFistArrivesAtTheHighlightedCellsAndBreaksThem) {
  Boxer game;
  for (const Vec3& target : {Vec3(0.0625f, 1.5625f, 3), Vec3(-0.9375f, 0.6875f, 3)}) {
    game.LookAt(target);
    const VoxelWall& wall = *game.Rig().AimWall();
    // Must be fetched before the click, as the cells are gone afterwards. The direction is the
    // wall's face, pointing back at the player.
    const std::vector<IVec3> footprint = wall.GetPunchFootprint(game.Rig().AimVoxel(), -Axis::Forward);
    EXPECT_LT(Distance(wall.VoxelCenter(game.Rig().AimVoxel()), target), 0.07f);
    // The fists take turns, beginning with the right.
    const AnimatedHand& arm = game.landed == 0 ? *game.Rig().Right() : *game.Rig().Left();

    game.harness.Click();
    ASSERT_TRUE(game.AwaitLanding());
    EXPECT_LT(Distance(arm.FistFront(), target), 0.12f);
    EXPECT_THAT(footprint, testing::Each(testing::ResultOf([&](IVec3 cell) { return wall.Solid(cell); }, false)));
    EXPECT_FLOAT_EQ(Time::Scale(), 0.05f);
    EXPECT_GT(game.Rig().shake->Trauma(), 0.2f);

    game.harness.Run(0.6);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_LT(Distance(arm.FistFront(), arm.RestFist()), 0.01f);
  }
  EXPECT_EQ(Stats::CubesBroken, 10);
}

TEST(Punch, KeepsItsPaceAtEveryFrameRate) {
  for (const int rate : {30, 60, 240}) {
    Boxer game(rate);
    game.Hold(MouseButton::Left, 3.4);
    // Lets a punch that was under way at the release land and be counted.
    game.harness.Run(0.5);
    EXPECT_EQ(game.landed, 7) << rate;
  }
}

TEST(Punch, NeedsRockWithinReachAndAFreshPressAfterAToolChange) {
  Boxer game;
  game.StandAt({1.5f, 0.02f, 0.7f});
  game.harness.Press(MouseButton::Left);
  game.harness.Run(0.3);
  EXPECT_FALSE(game.Rig().Right()->Busy());
  EXPECT_EQ(game.Rig().AimWall(), nullptr);

  // The button stays down through both tool changes, so the wall must not be punched until it is
  // let go and pressed again.
  game.harness.Tap(Key::Digit2);
  game.harness.Tap(Key::Digit1);
  game.StandAt(PlayerWorld::AtNorthWall);
  EXPECT_FALSE(game.AwaitLanding());
  game.harness.Release(MouseButton::Left);
  // Gives the release a frame of its own; otherwise the rig might see the button as held
  // throughout.
  game.harness.Step();
  game.harness.Click();
  EXPECT_TRUE(game.AwaitLanding());
}

TEST(Punch, ADoubleClickTogglesAutoPunchAndAThirdClickDoesNot) {
  Boxer game;
  // The second click switches auto punch on, and the third comes just as quickly but must not
  // switch it off again.
  for (int click = 0; click < 3; ++click) game.harness.Click();
  game.harness.Run(1.4);
  EXPECT_TRUE(game.Rig().AutoPunch());
  EXPECT_EQ(game.landed, 3);
  game.harness.Tap(Key::Escape);
  EXPECT_FALSE(game.Rig().AutoPunch());
}

TEST(Punch, SteelShakesHardestAndEarnsItsAchievement) {
  Boxer game;
  VoxelWall& wall = *game.Rig().AimWall();
  for (const IVec3& cell : wall.GetPunchFootprint(game.Rig().AimVoxel(), -Axis::Forward)) {
    // Makes the cells far too tough to break, so the punch lands without a single cube lost.
    wall.SetVoxel(cell, VoxelWall::Bedrock, 1e9f);
  }
  game.harness.Click();
  ASSERT_TRUE(game.AwaitLanding());
  EXPECT_EQ(Stats::CubesBroken, 0);
  // The impact adds 0.5, and one frame at 60 per second has already taken its share of the decay.
  EXPECT_NEAR(game.Rig().shake->Trauma(), 0.5f - game.Rig().shake->decay / 60, 0.01f);
  EXPECT_TRUE(Achievements::IsEarned(Achievements::EndOfTheWorld));
}

TEST(Toolbar, SlotsAndTheWheelSkipToolsThatThePlayerLacks) {
  PlayerWorld game;
  Progress::GiveOne(ShopItemId::C4);
  std::vector<Tool> equipped;
  game.Rig().ToolChanged.Subscribe(game.Rig(), [&](Tool tool) { equipped.push_back(tool); });

  game.harness.Tap(Key::Digit4);
  // Without dynamite the C4 moves up to the third slot, so the two taps together cause only one
  // change.
  game.harness.Tap(Key::Digit3);
  for (const float notches : {-1.f, 1.f, 1.f, -1.f}) {
    game.harness.Scroll(notches);
    game.harness.Step();
  }
  // Spending the last C4 while it is in hand must send the rig back to the fists, the last entry
  // expected.
  Progress::UseOne(ShopItemId::C4);
  game.harness.Step();
  EXPECT_THAT(equipped, testing::ElementsAre(Tool::C4, Tool::Hands, Tool::C4, Tool::Vacuum, Tool::C4, Tool::Hands));
}

TEST(ChargedPunch, APerfectOneDigsTheLargerCraterAndCostsTheLongerWait) {
  std::vector<std::int64_t> broken;
  for (const auto& [seconds, cooldown] : {std::pair{GreenSeconds, 50.f}, {1.1, 42.5f}}) {
    Boxer game;
    ASSERT_TRUE(game.ChargedPunch(seconds));
    broken.push_back(Stats::CubesBroken);
    EXPECT_EQ(game.Rig().CooldownTotal(), cooldown);

    // By now the near standstill of the impact has given way to a milder slow motion.
    game.harness.Run(0.14);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.45f);
    EXPECT_GT(Camera::Main()->fieldOfView, 85);
    // Pressed during the cooldown, so it must not begin a new charge.
    game.harness.Press(MouseButton::Right);
    game.harness.Run(1.5);
    EXPECT_FALSE(game.Rig().Charging());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_NEAR(Camera::Main()->fieldOfView, 75, 0.01f);
  }
  EXPECT_GT(broken[1], 150);
  // The perfect punch comes first. If the ordinary one broke 160 cubes, the perfect one would need
  // more than 240.
  EXPECT_GT(broken[0], broken[1] * 3 / 2);
}

TEST(ChargedPunch, CostsNothingWhenItFizzlesOrIsCancelled) {
  Boxer game;
  EXPECT_FALSE(game.ChargedPunch(2.2));
  game.harness.Press(MouseButton::Right);
  // Shorter than the 2.2 s that fizzles, so there is still a charge for the tool change to cancel.
  game.harness.Run(1.65);
  EXPECT_NEAR(game.Rig().Charge(), 0.5f, 0.02f);
  game.harness.Tap(Key::Digit2);
  EXPECT_FALSE(game.Rig().Charging());
  EXPECT_EQ(game.Rig().CooldownLeft(), 0);
}

TEST(HitStop, LeavesAPausedGamePausedWhenItEnds) {
  // Pauses once at the impact and once in the slow motion after it, as either could write the time
  // scale back when it ends.
  for (const double sinceLanding : {0.0, 0.15}) {
    Boxer game;
    ASSERT_TRUE(game.ChargedPunch(GreenSeconds));
    game.harness.Run(sinceLanding);
    ASSERT_LT(Time::Scale(), 1);
    Time::SetScale(0);
    const double pausedAt = Time::Now();
    game.harness.Run(1);
    EXPECT_EQ(Time::Now(), pausedAt) << sinceLanding;
  }
}

TEST(HitStop, EndsWithTheRig) {
  Boxer game;
  game.harness.Click();
  ASSERT_TRUE(game.AwaitLanding());
  // The time scale is global and would outlive the rig, leaving the game slowed, if the rig did
  // not reset it on its way out.
  game.body->Owner().Destroy();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(AimHighlight, LeavesTheAimedCellsEdgesToItAndFollowsTheRock) {
  PlayerWorld game;
  const AimHighlight& highlight = *game.Rig().highlight;
  const auto vertices = [](const MeshPtr& mesh) { return mesh->Data().positions.size(); };
  // A box has 12 edges at 8 vertices each. Each of the four neighbours leaves out the 4 edges that
  // it shares with the centre, which makes 8 edges. The see-through outlines work alike with 4
  // vertices per edge: 4 edges for the centre, 3 for a neighbour.
  EXPECT_EQ(vertices(highlight.Center().wires), 12 * 8);
  EXPECT_EQ(vertices(highlight.Ring().wires), 4 * 8 * 8);
  EXPECT_EQ(vertices(highlight.Center().through), 4 * 4);
  EXPECT_EQ(vertices(highlight.Ring().through), 4 * 3 * 4);

  const float depth = highlight.Center().wires->LocalBounds().Center().z;
  game.Hold(MouseButton::Left, 0.4);
  // With the aimed cell broken, the highlight must sit on the one behind it, exactly one voxel
  // deeper.
  EXPECT_NEAR(highlight.Center().wires->LocalBounds().Center().z, depth + VoxelWall::VoxelSize, 1e-4f);
}

}  // namespace
