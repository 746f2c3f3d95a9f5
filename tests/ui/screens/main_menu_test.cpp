/*
 * Checks the pause menu with the screens around it: which key opens or closes what, how the clock,
 * cursor and HUD follow, and how runs are saved, renamed, deleted and left. The fixture starts a
 * run and lets its writes finish, so saves begin from a settled state. Helpers open the save page
 * and store the run in the second slot. Slots count from 0 in the code and from 1 on the page, so
 * "slot 2" is index 1.
 */
#include "ui/screens/main_menu.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/progress/wallet.h"
#include "game/run/game_session.h"
#include "game/save/save_system.h"
#include "game/services/loc.h"
#include "platform/canvas/canvas.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/system/files.h"
#include "player/fists/punch_rig.h"
#include "player/player_controller.h"
#include "support/menu_steps.h"
#include "support/padlock.h"
#include "support/screen_checks.h"
#include "ui/hud/hud.h"
#include "ui/screens/ending_screen.h"
#include "ui/screens/game_menu.h"
#include "ui/screens/map_screen.h"
#include "ui/screens/note_reader.h"
#include "ui/screens/options_menu.h"
#include "ui/screens/safe_dial.h"
#include "ui/screens/save_sheet.h"
#include "world/definition/world_def.h"
#include "world/dressing/combination_lock.h"

namespace {

bool HudShown() { return Hud::Canvas()->Get<Canvas>()->Enabled(); }

/// Tags that were obeyed would draw nothing, so count what is drawn.
int LabelsSpellingOut(const std::string& name) {
  int count = 0;
  for (Label* label : ShownLabels()) {
    if (label->text.find(name) == std::string::npos) continue;
    // Lays out a copy with rich text off in the same area and compares the number of glyphs. For
    // "<color=#00000000>Hi" the plain copy has 19 characters to draw, while an obeyed tag would
    // leave 2.
    Lettering plain = *label;
    plain.richText = false;
    if (label->Layout().glyphs.size() == TextLayout::Of(plain, label->Box().Area()).glyphs.size()) ++count;
  }
  return count;
}

class PauseMenu : public testing::Test {
 protected:
  PauseMenu() {
    game.StartRun();
    game.FinishWrites();
    game.Step();
  }

  void OpenSavePage() {
    game.Tap(Key::Escape);
    ClickText(game, "pause.save_game");
  }

  // The step lets the field take the typed name before Enter confirms it. The 1.1 seconds at the
  // end outlast the "saving" notice, so callers find the result on the page.
  void SaveIntoSecondSlotAs(const std::string& name) {
    OpenSavePage();
    // The gap after the number is a no-break space; an ordinary one would not match the label.
    ClickWords(game, "SLOT 2\u00A0– EMPTY");
    game.Type(name);
    game.Step();
    game.Tap(Key::Enter);
    game.Run(1.1);
  }

  GameHarness game;
};

TEST_F(PauseMenu, EscapeStopsTheGameAndStepsBackToIt) {
  // Starts one page deep, so the first Escape has to lead back to the pause menu's own page and
  // not out to the game.
  OpenSavePage();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(Input::CursorLocked() || HudShown());
  game.Tap(Key::Escape);
  ClickText(game, "options.title");
  EXPECT_TRUE(MainMenu::Open() && OptionsMenu::Open());
  EXPECT_FALSE(ShowsText("pause.resume"));
  game.Tap(Key::Escape);
  EXPECT_TRUE(ShowsText("pause.resume"));

  game.Tap(Key::Escape);
  EXPECT_FALSE(MainMenu::Open());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Input::CursorLocked() && HudShown());
}

TEST_F(PauseMenu, TheEscapeThatClosesAnotherScreenDoesNothingElse) {
  Padlock& lock = Node::Create("Lock").Add<Padlock>();
  // The reader is given the note's address, so the note has to live until the loop is done.
  const NoteDef note{.id = "letter", .title = "A letter", .text = "Dig north."};

  const std::pair<std::string, std::function<void()>> openers[]{
      {"map", [this] { game.Tap(Key::M); }},
      {"upgrades", [this] { game.Tap(Key::Tab); }},
      {"note", [&] { NoteReader::Show(&note); }},
      {"dial", [&] { SafeDial::Show(lock); }},
  };
  const auto anyOpen = [] { return MapScreen::Open() || GameMenu::Open() || NoteReader::Open() || SafeDial::Open(); };
  for (const auto& [screen, open] : openers) {
    open();
    game.Step();
    ASSERT_TRUE(anyOpen()) << screen;
    // The dial is the exception: the HUD stays visible while it is open.
    EXPECT_EQ(HudShown(), screen == "dial") << "the code on the scrap stays in sight";
    // A single Escape must close the screen and not be read a second time as a call for the pause
    // menu.
    game.Tap(Key::Escape);
    EXPECT_FALSE(anyOpen() || MainMenu::Open()) << screen;
    EXPECT_TRUE(Input::CursorLocked()) << screen;
  }
}

TEST_F(PauseMenu, EscAndTabOpenTheirMenusBeneathTheEndingAndTheOptionsButUnderNoOtherScreen) {
  Padlock& lock = Node::Create("Lock").Add<Padlock>();
  const NoteDef note{.id = "letter", .title = "A letter", .text = "Dig north."};
  struct Case {
    std::string beneath;
    std::function<void()> open;
    bool escPauses;
    bool tabOpensShop;
  };
  // The flags say whether Esc leaves the pause menu open and Tab the shop. Both are false in the
  // last two rows for different reasons: a menu's own key closes it, and the other key may not
  // open a second menu over it.
  const Case cases[]{
      {"nothing", [] {}, true, true},
      {"the ending summary", [] { EndingScreen::Show(); }, true, true},
      {"the options", [] { OptionsMenu::Show({}); }, false, true},
      {"the map", [this] { game.Tap(Key::M); }, false, false},
      {"a note", [&] { NoteReader::Show(&note); }, false, false},
      {"the dial", [&] { SafeDial::Show(lock); }, false, false},
      {"the pause menu", [this] { game.Tap(Key::Escape); }, false, false},
      {"the shop", [this] { game.Tap(Key::Tab); }, false, false},
  };
  // The ending is closed directly, because Escape above it would open the pause menu. The rest is
  // left by Escape, three times at most, so a screen that will not close fails the test and does
  // not hang it.
  const auto closeEverything = [&] {
    if (EndingScreen::Open()) EndingScreen::Close();
    for (int i = 0; i < 3 && PlayerController::OverlayOpen(); ++i) game.Tap(Key::Escape);
    ASSERT_FALSE(PlayerController::OverlayOpen());
  };
  for (const Case& test : cases) {
    for (const Key key : {Key::Escape, Key::Tab}) {
      // Opened anew for both keys, as closeEverything has cleared the previous round.
      test.open();
      game.Step();
      game.Tap(key);
      const bool esc = key == Key::Escape;
      EXPECT_EQ(esc ? MainMenu::Open() : GameMenu::Open(), esc ? test.escPauses : test.tabOpensShop)
          << (esc ? "Esc" : "Tab") << " over " << test.beneath;
      closeEverything();
    }
  }

  EndingScreen::Show();
  // During plain play the same loss of focus does pause, as LosingFocusPauses checks.
  game.GetEngine().SetFocused(false);
  EXPECT_FALSE(MainMenu::Open()) << "losing focus does not pause beneath the summary";
}

TEST_F(PauseMenu, KeepsTheGamePausedWhenAHitStopOrTheSlowMotionEndsBeneathIt) {
  Scene::Find<PlayerController>()->Teleport({0, 0.02f, 1.8f}, 0, 0);
  game.Step(2);
  int landed = 0;
  PunchRig::Landed.Subscribe(*PunchRig::I, [&](const PunchResult&) { ++landed; });
  // The count is copied on each call, so this waits for a new landing and not for one from an
  // earlier round. It gives up after 2 seconds.
  const auto awaitLanding = [&] { return game.RunUntil([&, before = landed] { return landed > before; }, 2); };
  const std::function<void()> plainPunch = [&] { game.Click(); };
  const std::function<void()> chargedPunch = [&] {
    game.Press(MouseButton::Right);
    game.Run(0.84 * PunchCharge::ChargeTime);
    game.Release(MouseButton::Right);
  };

  // A plain punch stops the clock for a few hundredths of a second; a perfect charged one then slows it for 0.4 s.
  for (const auto& [punch, wait] : {std::pair{plainPunch, 0.0}, {chargedPunch, 0.15}}) {
    punch();
    ASSERT_TRUE(awaitLanding());
    // Zero catches the hit stop itself; 0.15 seconds gets past it and into the slow motion that
    // follows a charged punch.
    game.Run(wait);
    ASSERT_LT(Time::Scale(), 1);
    game.Tap(Key::Escape);
    ASSERT_TRUE(MainMenu::Open());
    // One second outlasts both effects, so whichever ends beneath the menu has had its chance to
    // set the clock going.
    game.Run(1);
    EXPECT_EQ(Time::Scale(), 0) << wait;
    game.Tap(Key::Escape);
    EXPECT_EQ(Time::Scale(), 1) << wait;
    game.Run(0.6);
  }
}

TEST_F(PauseMenu, LosingFocusPauses) {
  game.GetEngine().SetFocused(false);
  EXPECT_TRUE(ShowsText("pause.resume"));
}

TEST_F(PauseMenu, SavingInPlaceAsksNothingAndCannotBeInterrupted) {
  Wallet::Set(77);
  OpenSavePage();
  // The run's own slot offers no cross for deleting it, and it is the one slot filled here.
  EXPECT_FALSE(FindElement("Rows", "close"));
  ClickWords(game, "Test");
  // Escape and the back arrow both come while the save is under way, and neither may leave the
  // page.
  game.Tap(Key::Escape);
  ClickText(game, "common.back_arrow");
  EXPECT_TRUE(ShowsText("save.saving"));
  game.Run(1);
  EXPECT_TRUE(FindLabel("Saved to slot 1."));
  EXPECT_EQ(SaveSystem::Peek(0)->money, 77);
}

TEST_F(PauseMenu, TheRunMovesToTheSlotThatItIsSavedIn) {
  SaveIntoSecondSlotAs("Copy");
  EXPECT_EQ(GameSession::Slot(), 1);
  EXPECT_EQ(SaveSystem::Peek(1)->name, "Copy");

  ClickText(game, "pause.save_game");
  ClickWords(game, "Test");
  // Slot 1 now belongs to another save than the running one, so it asks before overwriting. The
  // run moves there and takes its name "Copy" along.
  ClickText(game, "save.overwrite_yes");
  game.Run(1.1);
  EXPECT_EQ(GameSession::Slot(), 0);
  EXPECT_EQ(SaveSystem::Peek(0)->name, "Copy");

  ClickText(game, "pause.save_game");
  // With the run back in slot 1, the cross in the rows belongs to the copy left behind in slot 2.
  // Deleting that must leave the running save alone.
  ClickElement(game, "Rows", "close");
  ClickText(game, "save.delete_yes");
  EXPECT_TRUE(FindLabel("SLOT 2\u00A0– EMPTY"));
  EXPECT_TRUE(SaveSystem::Exists(0));
}

TEST_F(PauseMenu, AFailedSaveSaysSoAndLeavesTheRunWhereItWas) {
  // The gate refuses whatever it is asked about. It is static, so it is cleared again right after
  // the attempt.
  Files::SetGate([](std::string_view, const std::filesystem::path&) { return false; });
  SaveIntoSecondSlotAs("Lost");
  Files::SetGate({});
  EXPECT_TRUE(FindLabel("Could not save. Check your free space and try again."));
  EXPECT_EQ(GameSession::Slot(), 0);
  EXPECT_EQ(GameSession::SaveName(), "Test");
}

TEST_F(PauseMenu, AFailedSaveSaysWhyWhereItCan) {
  // Puts a folder, with another inside it, at the path where the second slot's file belongs, which
  // makes the write fail for a reason the page can name.
  std::filesystem::create_directories(SaveSystem::FileOf(1) / "in the way");
  SaveIntoSecondSlotAs("Lost");
  EXPECT_TRUE(FindLabel(Loc::F("save.failed_lead", Loc::T("save.failed_in_the_way"))));
  EXPECT_EQ(GameSession::Slot(), 0);
}

TEST_F(PauseMenu, ANameIsNeverReadAsTags) {
  const std::string name = "<color=#00000000>Hi";
  SaveIntoSecondSlotAs(name);
  EXPECT_EQ(LabelsSpellingOut(name), 1) << "the subtitle";
  ClickText(game, "pause.save_game");
  EXPECT_EQ(LabelsSpellingOut(name), 1) << "the slot's row";

  GameSession::LeaveToMenu();
  WaitForTitle(game);
  EXPECT_EQ(LabelsSpellingOut(name), 1) << "under Continue";
  ClickText(game, "title.load_game");
  ClickElement(game, name, "close");
  // The row stays visible behind the question about deleting, and both have to spell the name out.
  EXPECT_EQ(LabelsSpellingOut(name), 2) << "the title's row and the question";
}

TEST_F(PauseMenu, LeavingAsksFirstAndSavesNothing) {
  game.Tap(Key::Escape);
  // Changed after the last save, so it tells at the end whether leaving saved anything.
  Wallet::Set(500);
  ClickText(game, "pause.main_menu");
  // Escape takes back the question but leaves the menu open.
  game.Tap(Key::Escape);
  EXPECT_TRUE(MainMenu::Open() && !SaveSheet::Open());

  ClickText(game, "pause.main_menu");
  ClickText(game, "pause.leave_yes");
  ClickText(game, "pause.resume");
  EXPECT_TRUE(MainMenu::Open()) << "the fader takes the click";
  WaitForTitle(game);
  EXPECT_FALSE(MainMenu::Open());
  ClickText(game, "title.continue");
  game.FinishFade();
  EXPECT_TRUE(GameSession::Playing());
  // Continue loads the state from the start of the run, and the 500 are gone.
  EXPECT_EQ(Wallet::Money(), 0);
}

TEST(PauseMenuOnAPhone, OpensFromTouchOnlyDuringPlay) {
  GameHarness game({.touch = true});
  game.StartRun();
  MapScreen::Show();
  // Must do nothing while the map is up. After the map is closed the same call has to open the
  // menu, or there would be no "resume" to click.
  MainMenu::I->OpenFromTouch();
  EXPECT_FALSE(MainMenu::Open());

  MapScreen::Close();
  MainMenu::I->OpenFromTouch();
  ClickText(game, "pause.resume");
  EXPECT_FALSE(MainMenu::Open());
}

}  // namespace
