/*
 * Clicks through the options screen as a player would and compares the result with Settings,
 * Display and the labels on show. The fixture opens the screen from the title, and its helpers
 * turn a row's text key into a place to click. The last test leaves the fixture aside, since it
 * changes the language in the middle of a run, once with a working disk and once with a refusing
 * one.
 */
#include "ui/screens/options_menu.h"

#include <gtest/gtest.h>

#include "game/progress/wallet.h"
#include "game/run/game_session.h"
#include "game/run/scene_fader.h"
#include "game/services/loc.h"
#include "game/services/settings.h"
#include "platform/system/files.h"
#include "platform/system/preferences.h"
#include "support/menu_steps.h"
#include "support/screen_checks.h"
#include "ui/screens/main_menu.h"

namespace {

class OptionsScreen : public testing::Test {
 protected:
  OptionsScreen() {
    WaitForTitle(game);
    ClickText(game, "options.title");
    game.Run(0.5);
  }

  // Clicks the slider at this fraction of its width, so 0.25 on the camera shake row gives 25%.
  void Slide(std::string_view row, float fraction) {
    game.ClickAt(FindElement(Loc::T(row), "Slider")->ScreenRect().PointAt({fraction, 0.5f}));
  }

  void Toggle(std::string_view row) { game.ClickAt(PointOn(row, 625)); }
  void StepLeft(std::string_view row) { game.ClickAt(PointOn(row, 628)); }
  void StepRight(std::string_view row) { game.ClickAt(PointOn(row, 992)); }

  // Takes x in the row's own units and turns it into a screen position. The toggle is hit at 625,
  // the left arrow at 628 and the right arrow at 992, so a change to the row's layout has to be
  // followed here.
  static Vec2 PointOn(std::string_view row, float x) {
    return FindElement("Body", Loc::T(row))->PointToScreen({x, -48});
  }

  GameHarness game;
};

TEST_F(OptionsScreen, EveryRowSetsItsOwnOptionAndClosingStoresThem) {
  Slide("options.mouse_sensitivity", 0.5f);
  Toggle("options.invert_y");
  Slide("options.camera_shake", 0.25f);
  Toggle("options.control_hints");
  EXPECT_TRUE(FindLabel("1.60×") && FindLabel("25%"));
  ClickText(game, "options.tab_audio");
  Slide("options.master_volume", 0.1f);
  Slide("options.effects", 0.2f);
  Slide("options.machines", 0.3f);
  Slide("options.music", 0.4f);
  ClickText(game, "options.tab_display");
  StepRight("options.window_mode");
  StepLeft("options.frame_cap");
  StepLeft("options.resolution");
  EXPECT_EQ(Display::CurrentMode(), Display::Mode::Windowed);
  EXPECT_EQ(Display::FrameCap(), 30);
  EXPECT_EQ(Display::Size(), IVec2(1600, 900));
  ClickText(game, "common.back");

  // Reads the preferences back in, so that the checks below see what closing the screen stored and
  // not just what the clicks left in memory.
  Preferences::Load();
  EXPECT_NEAR(Settings::MouseSensitivity(), 1.6f, 0.01f);
  EXPECT_TRUE(Settings::InvertY());
  EXPECT_NEAR(Settings::CameraShake(), 0.25f, 0.01f);
  EXPECT_FALSE(Settings::ControlHints());
  EXPECT_NEAR(Settings::MasterVolume(), 0.1f, 0.01f);
  EXPECT_NEAR(Settings::EffectsVolume(), 0.2f, 0.01f);
  EXPECT_NEAR(Settings::MachinesVolume(), 0.3f, 0.01f);
  EXPECT_NEAR(Settings::MusicVolume(), 0.4f, 0.01f);
  EXPECT_EQ(Settings::WindowMode(), 2);
  EXPECT_EQ(Settings::FrameCapIndex(), 0);
  EXPECT_EQ(Settings::ResolutionName(Settings::ResolutionIndex()), "1600 x 900");
}

TEST_F(OptionsScreen, ChoicesWrapAndVSyncTakesThePlaceOfTheFrameCap) {
  ClickText(game, "options.tab_display");
  // The first step left reaches 30, the lowest cap at index 0. The second wraps round to
  // unlimited, and a step right wraps back to 30.
  StepLeft("options.frame_cap");
  StepLeft("options.frame_cap");
  EXPECT_TRUE(ShowsText("options.unlimited"));
  StepRight("options.frame_cap");
  EXPECT_EQ(Display::FrameCap(), 30);

  // With VSync on, the frame cap row is gone. Switching it off brings the row back with the 30
  // chosen before.
  Toggle("options.vsync");
  EXPECT_TRUE(Display::VSync());
  EXPECT_FALSE(ShowsText("options.frame_cap"));
  Toggle("options.vsync");
  EXPECT_TRUE(FindLabel("30"));
}

TEST_F(OptionsScreen, ResetRestoresOnlyTheShownTabWhichIsRemembered) {
  Toggle("options.invert_y");
  ClickText(game, "options.tab_audio");
  Slide("options.music", 0.1f);
  ClickText(game, "options.reset");
  EXPECT_TRUE(FindLabel("60%"));
  // Invert Y belongs to the game tab, so resetting the audio tab must leave it on.
  EXPECT_TRUE(Settings::InvertY());

  ClickText(game, "options.tab_controls");
  game.Tap(Key::Escape);
  ClickText(game, "options.title");
  // The screen was closed on the controls tab and opens there again. That tab has no reset.
  EXPECT_TRUE(ShowsText("controls.walk"));
  EXPECT_FALSE(ShowsText("options.reset"));
}

TEST_F(OptionsScreen, TheLanguageListIsSortedByScriptAndClosesBeforeTheScreen) {
  ClickWords(game, "English");
  std::string names;
  for (const Label* label : FindElement("Options", "paper_plain")->Owner().AllBelow<Label>())
    names += label->text + ",";
  EXPECT_EQ(
      names,
      "English,Deutsch,Español,Français,Polski,Português (Brasil),Türkçe,Русский,日本語,한국어,简体中文,繁體中文,");
  // The first Escape closes the list alone and leaves the options open.
  game.Tap(Key::Escape);
  EXPECT_TRUE(OptionsMenu::Open());
  EXPECT_FALSE(FindLabel("Polski"));

  // Picking the language already in use closes the list without starting a fade.
  PickLanguage(game, "en");
  EXPECT_FALSE(SceneFader::Busy() || FindLabel("Polski"));
}

/// The current language's name on the row's face, over its name in the open list.
float FaceOverList(GameHarness& game) {
  const std::string name(Loc::CurrentLanguage().NativeName);
  // Read before the list opens, because the list adds a second label with the same text.
  const float onFace = FindLabel(name)->fontSize;
  ClickWords(game, name);
  for (const Label* label : FindElement("Options", "paper_plain")->Owner().AllBelow<Label>()) {
    if (label->text == name) return onFace / label->fontSize;
  }
  // Zero matches no real ratio, so a name missing from the list fails the comparison.
  return 0;
}

TEST_F(OptionsScreen, EachLanguageNameStandsOnTheFaceAsTallAsInTheList) {
  // Korean's marker face draws small, and its name is lifted in the list.
  const float english = FaceOverList(game);
  for (const auto* code : {"ja", "ko"}) {
    PickLanguage(game, code);
    EXPECT_FLOAT_EQ(FaceOverList(game), english) << code;
  }
}

TEST_F(OptionsScreen, ALanguagePickedOnTheTitleRebuildsIt) {
  PickLanguage(game, "ru");
  EXPECT_EQ(Loc::Current(), "ru");
  EXPECT_TRUE(ShowsText("options.language"));
  game.Tap(Key::Escape);
  EXPECT_TRUE(ShowsText("title.new_game"));
  EXPECT_FALSE(FindLabel("NEW GAME") || Input::CursorLocked());
}

TEST(LanguageSwitch, ARunGoesOnInTheNewLanguageEvenWhenItCannotBeSaved) {
  for (const bool diskWorks : {true, false}) {
    SCOPED_TRACE(diskWorks);
    GameHarness game;
    game.StartRun(1);
    // The run's own writes must be done before the gate below can refuse them.
    game.FinishWrites();
    game.Step();
    // Set after those writes, so the 321 checked at the end cannot come from the run's first save.
    Wallet::Set(321);
    // This reference turns empty once a reload destroys the menu, which tells a rebuilt scene from
    // one that was kept.
    const Ref<MainMenu> oldMenu = MainMenu::I;
    Files::SetGate([=](std::string_view, const std::filesystem::path&) { return diskWorks; });
    PickLanguage(game, "de");
    game.FinishWrites();
    Files::SetGate({});
    EXPECT_EQ(!oldMenu, diskWorks) << "whether the scene was reloaded";
    EXPECT_TRUE(FindLabel("Sprache"));
    EXPECT_EQ(GameSession::Slot(), 1);
    EXPECT_EQ(Wallet::Money(), 321);

    game.Tap(Key::Escape);
    EXPECT_FALSE(OptionsMenu::Open() || MainMenu::Open());
    EXPECT_TRUE(Input::CursorLocked());
  }
}

}  // namespace
