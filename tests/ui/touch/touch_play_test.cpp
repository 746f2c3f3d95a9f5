#include <gtest/gtest.h>

#include <cmath>

#include "game/progress/progress.h"
#include "game/progress/wallet.h"
#include "game/run/stats.h"
#include "game/services/settings.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/scene/scene.h"
#include "player/fists/punch_rig.h"
#include "player/player_controller.h"
#include "player/vacuum/vacuum.h"
#include "rock/debris/debris_pool.h"
#include "support/game_harness.h"
#include "support/menu_steps.h"
#include "ui/screens/game_menu.h"
#include "ui/screens/main_menu.h"
#include "ui/screens/map_screen.h"
#include "ui/screens/note_reader.h"

namespace {

using enum Touch::Phase;
using Tool = PunchRig::Tool;

constexpr int StickFinger = 1;
constexpr int LookFinger = 2;
constexpr int ButtonFinger = 3;
/// Where the look finger comes down: well inside the right-hand look area, clear of every button.
constexpr Vec2 LookSpot{1500, 560};
/// A drag moves the finger this far in a frame, as a thumb would.
constexpr float DragStep = 40;
const Vec3 ShredderMouth{0, 0.9f, 0.4f};

/// A player on a phone: everything below is done with fingers on the touch controls and the screens.
class OnAPhone : public testing::Test {
 protected:
  /// Found whether it is shown or not.
  static Node& Button(std::string_view name) {
    return *Scene::FindNode("TouchUi")->FindChild("PlayerSafeArea")->FindChild(name);
  }
  static Vec2 Control(std::string_view name) { return Button(name).Get<UiRect>()->ScreenRect().Center(); }
  static bool Shows(std::string_view name) { return Button(name).ActiveInScene(); }

  static PlayerController& Body() { return *Scene::Find<PlayerController>(); }
  static Vec3 Feet() { return Body().Owner().Position(); }

  void Tap(std::string_view control) { Hold(control, 0); }

  void Hold(std::string_view control, double seconds) {
    ASSERT_TRUE(game.RunUntil([&] { return Shows(control); }, 2)) << control << " never shows";
    game.Finger(ButtonFinger, Began, Control(control));
    game.Step();
    game.Run(seconds);
    game.Finger(ButtonFinger, Ended, Control(control));
    game.Step();
  }

  /// Pushes the stick fully forward, and keeps it there until `LetGoOfStick`.
  void PushStick() {
    game.Finger(StickFinger, Began, Control("Stick"));
    game.Step();
    game.Finger(StickFinger, Moved, Control("Stick") + Vec2(0, 150));
    game.Step();
  }

  void LetGoOfStick() {
    game.Finger(StickFinger, Ended, Control("Stick"));
    game.Step();
  }

  /// Turns the view by dragging a finger across the look area: yaw to the right, pitch downwards, in degrees.
  void Drag(float yaw, float pitch) {
    const Vec2 pixels = Vec2(yaw, -pitch) / (Body().mouseSensitivity * Settings::MouseSensitivity());
    const int frames = std::max(1, static_cast<int>(std::ceil(Length(pixels) / DragStep)));
    game.Finger(LookFinger, Began, LookSpot);
    game.Step();
    for (int frame = 1; frame <= frames; ++frame) {
      game.Finger(LookFinger, Moved, LookSpot + pixels * (static_cast<float>(frame) / frames));
      game.Step();
    }
    game.Finger(LookFinger, Ended, LookSpot + pixels);
    game.Step();
  }

  void AimAt(Vec3 point) {
    const Vec3 view = Normalized(point - PunchRig::I->Owner().Position());
    const float yaw = std::remainder(std::atan2(view.x, view.z) * RadToDeg - Body().Yaw(), 360.0f);
    Drag(yaw, -std::asin(view.y) * RadToDeg - Body().Pitch());
  }

  void EquipByTouch(Tool tool) {
    for (int taps = 0; taps < 6 && PunchRig::I->Current() != tool; ++taps) Tap("Tool");
    ASSERT_EQ(PunchRig::I->Current(), tool);
  }

  static std::optional<Vec3> AnyCube() {
    std::optional<Vec3> found;
    DebrisPool::I->ForEachCube([&](Vec3 position, auto...) { found = position; });
    return found;
  }

  GameHarness game{{.size = {2400, 1080}, .touch = true}};
};

TEST_F(OnAPhone, FingersAloneStartAGameDigSellBuyAndFindTheirWayAroundTheScreens) {
  StartNewGame(game, 0, "Thumbs");
  ASSERT_TRUE(NoteReader::Open());
  ASSERT_TRUE(game.RunUntil([] { return FindElement("NoteCanvas", "AndroidOverlayBack"); }));
  ClickElement(game, "NoteCanvas", "AndroidOverlayBack");
  ASSERT_FALSE(NoteReader::Open());

  // Turn to the south wall and walk up to it.
  ASSERT_TRUE(game.RunUntil([] { return Shows("Stick"); }, 2));
  Drag(180, 0);
  EXPECT_NEAR(std::remainder(Body().Yaw() - 180, 360.0f), 0, 0.5f);
  const Vec3 start = Feet();
  PushStick();
  game.Run(1);
  EXPECT_LT(Feet().z, start.z - 0.6f);

  // With the stick still held, one finger punches and another turns the view: three fingers at once.
  game.Finger(ButtonFinger, Began, Control("Primary"));
  game.Finger(LookFinger, Began, LookSpot);
  const float yawBefore = Body().Yaw();
  for (int frame = 1; frame <= 90; ++frame) {
    game.Finger(LookFinger, Moved, LookSpot + Vec2(std::sin(frame * 0.1f) * 40, 0));
    game.Step();
  }
  EXPECT_NE(Body().Yaw(), yawBefore);
  game.Finger(LookFinger, Ended, LookSpot);
  game.Finger(ButtonFinger, Ended, Control("Primary"));
  game.Step();
  LetGoOfStick();
  EXPECT_GT(Stats::CubesBroken, 10);
  game.Run(2);

  EquipByTouch(Tool::Vacuum);
  for (int sweep = 0; sweep < 12 && AnyCube(); ++sweep) {
    AimAt(*AnyCube());
    Hold("Primary", 0.8);
  }
  ASSERT_EQ(Vacuum::I->Stored(), Stats::CubesBroken) << "every cube is in the tank";

  // Back to the shredder, and blow the tank into its mouth.
  AimAt({Feet().x, Feet().y + 1.5f, ShredderMouth.z});
  PushStick();
  ASSERT_TRUE(game.RunUntil([] { return Feet().z > -1.2f; }, 3));
  LetGoOfStick();
  AimAt(ShredderMouth);
  Hold("Alt", 1.5);
  ASSERT_TRUE(game.RunUntil([] { return Wallet::Money() > 0 && Vacuum::I->Stored() == 0; }, 5));

  // Buy an upgrade and a stick of dynamite, then close the menu with its mark.
  Wallet::Add(1'000);
  Tap("Menu");
  ASSERT_TRUE(GameMenu::Open());
  EXPECT_FALSE(Shows("Stick")) << "the controls hide under a screen";
  ClickWords(game, Progress::Get(UpgradeId::PunchSpeed).Name());
  EXPECT_EQ(Progress::Level(UpgradeId::PunchSpeed), 1);
  ClickText(game, "menu.tab_shop");
  ClickWords(game, Progress::Get(ShopItemId::Dynamite).Name());
  EXPECT_EQ(Progress::Count(ShopItemId::Dynamite), 1);
  ClickElement(game, "MenuCanvas", "close");
  ASSERT_FALSE(GameMenu::Open());

  // Walk to the east wall and stick the charge on it.
  AimAt({3, 1.2f, Feet().z});
  PushStick();
  game.Run(1.2);
  LetGoOfStick();
  EquipByTouch(Tool::Dynamite);
  Tap("Primary");
  EXPECT_EQ(Progress::Count(ShopItemId::Dynamite), 0);

  Tap("Map");
  ASSERT_TRUE(MapScreen::Open());
  const UiRect* back = FindElement("MapCanvas", "AndroidOverlayBack");
  ASSERT_TRUE(back);
  const Vec2 onBack = back->ScreenRect().Center();
  game.Finger(7, Touch::Phase::Began, onBack);
  game.Run(0.2);
  EXPECT_EQ(back->Owner().Get<Image>()->tint, ButtonTint{}.pressed) << "Back darkens under the finger";
  game.Finger(7, Touch::Phase::Ended, onBack);
  game.Step();
  ASSERT_FALSE(MapScreen::Open());

  Tap("Pause");
  ASSERT_TRUE(MainMenu::Open());
  ClickText(game, "pause.resume");
  ASSERT_FALSE(MainMenu::Open());
  EXPECT_TRUE(game.RunUntil([] { return Shows("Stick"); }, 1)) << "the controls come back for play";
}

}  // namespace
