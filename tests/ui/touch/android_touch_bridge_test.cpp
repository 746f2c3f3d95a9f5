/*
 * Puts fingers on the touch controls of a running game and reads what the bridge makes of them:
 * movement, look, attack, charge and crouch. Positions are looked up from the live layout, and
 * each finger event is followed by a frame. A finger keeps the role it landed on until it lifts,
 * is cancelled or is dropped.
 */
#include "ui/touch/android_touch_bridge.h"

#include <gmock/gmock.h>

#include "platform/canvas/ui_rect.h"
#include "platform/scene/scene.h"
#include "support/game_harness.h"

namespace {

namespace Bridge = AndroidTouchBridge;
using enum Touch::Phase;

class TouchBridge : public testing::Test {
 protected:
  TouchBridge() {
    game.StartRun();
    game.Step(2);
  }

  static Vec2 PlaceOf(std::string_view control) {
    return Scene::FindNode("PlayerSafeArea")->FindChild(control)->Get<UiRect>()->ScreenRect().Center();
  }

  void Finger(int id, Touch::Phase phase, Vec2 position) {
    game.Finger(id, phase, position);
    game.Step();
  }

  GameHarness game{{.size = {2400, 1080}, .touch = true}};
};

TEST_F(TouchBridge, AFingerKeepsTheRoleThatItLandedOn) {
  Finger(1, Began, PlaceOf("Stick"));
  // Full deflection is 55 * 1.8 = 99 pixels, so 49.5 pixels up give 0.5.
  Finger(1, Moved, PlaceOf("Stick") + Vec2(0, 55 * 1.8f / 2));
  EXPECT_NEAR(Bridge::Move().y, 0.5f, 1e-3f);
  // The finger is now far beyond the stick's reach, so the movement is held to length 1, and the
  // button beneath it is not pressed.
  Finger(1, Moved, PlaceOf("Primary"));
  EXPECT_NEAR(Length(Bridge::Move()), 1, 1e-5f);
  EXPECT_FALSE(Bridge::Attack());

  Finger(2, Began, {1000, 600});
  Finger(2, Moved, {1500, 600});
  EXPECT_EQ(Bridge::Look(), Vec2(0)) << "it landed left of the look area";
  // This one lands inside the look area, so it still turns the view after sliding out to the left.
  Finger(3, Began, {1100, 600});
  Finger(3, Moved, {900, 610});
  EXPECT_EQ(Bridge::Look(), Vec2(-200, 10));
}

TEST_F(TouchBridge, OnlyACancelledTouchCancelsTheCharge) {
  for (const Touch::Phase end : {Ended, Canceled}) {
    Finger(1, Began, PlaceOf("Alt"));
    EXPECT_TRUE(Bridge::Charge());
    Finger(1, end, PlaceOf("Alt"));
    EXPECT_FALSE(Bridge::Charge());
    EXPECT_EQ(Bridge::ChargeCanceled(), end == Canceled);
    game.Step();
    // The cancellation is reported for a single frame.
    EXPECT_FALSE(Bridge::ChargeCanceled());
  }
}

TEST_F(TouchBridge, ANewSafeAreaOrASuspensionDropsEveryFinger) {
  const std::function<void()> upsets[] = {
      [&] {
        game.SetSafeArea({120, 0}, {2400, 1080});
      },
      [&] { game.GetEngine().SetSuspended(true), game.GetEngine().SetSuspended(false); },
  };
  const float stickX = PlaceOf("Stick").x;
  // The fingers are never lifted, so each round uses new ids.
  int id = 0;
  for (const auto& upset : upsets) {
    // Crouch stays on after a click, while the attack and the stick need a finger held down.
    game.ClickAt(PlaceOf("Crouch"));
    Finger(++id, Began, PlaceOf("Stick") + Vec2(60, 0));
    Finger(++id, Began, PlaceOf("Primary"));
    ASSERT_TRUE(Bridge::Crouch() && Bridge::Attack() && Bridge::Move().x > 0);
    upset();
    game.Step(2);
    EXPECT_FALSE(Bridge::Crouch() || Bridge::Attack() || Bridge::Move().x > 0);
  }
  EXPECT_NEAR(PlaceOf("Stick").x, stickX + 120, 0.01f);
}

TEST_F(TouchBridge, TheProbeReportsEachSceneThreeSecondsAfterItsLoad) {
  game.Run(3);
  for (const std::string scene : {"Menu", "Main"}) {
    EXPECT_THAT(game.Logged(), testing::Contains(testing::ContainsRegex(
                                   "^PROBE scene=" + scene + " .* WorldLit=True .* cameras=1 .* nullShader=0$")));
  }
}

}  // namespace
