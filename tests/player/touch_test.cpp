/*
 * Plays through the fists, vacuum, dynamite, treasure and jump with nothing but a simulated finger
 * on the touch buttons. The steps build on each other: the vacuum needs the rubble of the punches,
 * and the tool button moves on from the tool chosen before.
 */
#include <gtest/gtest.h>

#include "game/progress/progress.h"
#include "game/run/stats.h"
#include "platform/canvas/image.h"
#include "player/explosives/place_tool.h"
#include "player/treasure/placer.h"
#include "player/vacuum/vacuum.h"
#include "support/player_world.h"
#include "ui/touch/android_touch_bridge.h"
#include "ui/touch/touch_controls.h"
#include "world/definition/worlds.h"

namespace {

TEST(TouchPlay, EveryToolAnswersToTheButtons) {
  PlayerWorld game(60, true);
  AndroidTouchBridge::Boot();
  game.builder->Build(Worlds::Get(0));
  TouchControls layout(Node::Create("Layout"));
  // Comes before the first press, because the finger aims at where the buttons are laid out.
  layout.UpdateSafeArea();
  // The pause lets the previous action run out. The step after the release gives the game a frame
  // in which to notice it.
  const auto hold = [&](TouchRole role, double seconds) {
    game.harness.Run(0.4);
    const Vec2 pixel = layout.Get(role).image->Box().ScreenRect().Center();
    game.harness.Finger(1, Touch::Phase::Began, pixel);
    game.harness.Run(seconds);
    game.harness.Finger(1, Touch::Phase::Ended, pixel);
    game.harness.Step();
  };

  hold(TouchRole::Primary, 0.3);
  EXPECT_EQ(Stats::CubesBroken, 5);
  hold(TouchRole::Alt, 0.5);
  // With the fists in hand, the second button throws a charged punch, which shows in its long
  // cooldown.
  EXPECT_GT(game.Rig().CooldownLeft(), 40);

  hold(TouchRole::Tool, 0.1);
  hold(TouchRole::Primary, 1);
  const int sucked = Vacuum::I->Stored();
  EXPECT_GT(sucked, 0);
  hold(TouchRole::Alt, 0.2);
  EXPECT_LT(Vacuum::I->Stored(), sucked);

  // Given before the tool button is pressed, since tools that the player lacks are skipped.
  Progress::GiveOne(ShopItemId::Dynamite);
  game.StandAt({-2, 0.02f, 1.8f});
  hold(TouchRole::Tool, 0.3);
  EXPECT_TRUE(PlaceTool::I->TouchCanPlace());
  hold(TouchRole::Primary, 0.1);
  EXPECT_EQ(Progress::Count(ShopItemId::Dynamite), 0);

  game.DropTreasure({-2, 0, 2.8f});
  // Looks down at the treasure 1 m ahead: 57 degrees reach the floor there from an eye about 1.54
  // m up.
  game.body->SetLook(0, 57);
  hold(TouchRole::Interact, 0.1);
  EXPECT_EQ(Placer::I->Count(), 1);
  hold(TouchRole::Jump, 0.2);
  EXPECT_GT(game.Feet().y, 0.5f);
}

}  // namespace
