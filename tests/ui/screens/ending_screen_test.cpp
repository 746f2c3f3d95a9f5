/*
 * Shows the summary at the end of a run and checks its figures, the menus that may open with it,
 * the save it makes and its two ways out. Each test starts from a fresh run and moves time on by
 * hand, because the page reveals itself gradually. Figures are read from the shown label, while
 * the outcomes of buttons and keys are read from the static state of the screens and the session.
 */
#include "ui/screens/ending_screen.h"

#include <gmock/gmock.h>

#include <tuple>

#include "game/progress/wallet.h"
#include "game/run/game_session.h"
#include "game/save/save_system.h"
#include "game/services/loc.h"
#include "support/menu_steps.h"
#include "support/screen_checks.h"
#include "ui/screens/game_menu.h"
#include "ui/screens/main_menu.h"
#include "ui/screens/map_screen.h"
#include "world/building/rooms.h"

namespace {

using testing::HasSubstr;

class Ending : public testing::Test {
 protected:
  Ending() { game.StartRun(); }

  /// Returns the page's figures.
  std::string ShowPage() {
    // The title has to be hidden at 1.7 seconds on a repeated showing too, so Show must start the
    // reveal over. The figures are read at 1.9 seconds.
    EndingScreen::Show();
    game.Run(1.7);
    EXPECT_FALSE(ShowsText("ending.title"));
    game.Run(0.2);
    for (const Label* label : ShownLabels()) {
      if (label->text.starts_with(Loc::T("ending.time"))) return label->text;
    }
    // An empty string fails the callers' substring checks, so a missing label is not passed over.
    return "";
  }

  GameHarness game;
};

TEST_F(Ending, EachShowingCountsTheRunAnew) {
  Wallet::Add(12'345);
  Rooms::Restore(1, true, true);
  const std::string figures = ShowPage();
  // The line break pins the end of the number, and the bracket below, which closes a tag, pins the
  // start: 11 rooms would not pass for 1.
  EXPECT_THAT(figures, HasSubstr("$12,345\n"));
  EXPECT_THAT(figures, HasSubstr(fmt::format(">1 / {}\n", Rooms::All().size())));

  // Time is cut down, not rounded: 3599.9 stays at 59 min 59 s. From 3600 on, hours and minutes
  // are shown, so 3725 loses its 5 seconds.
  for (const auto& [seconds, time] :
       {std::pair{3599.9f, ">59 min 59 s"}, {3600.f, ">1 h 00 min"}, {3725.f, ">1 h 02 min"}}) {
    GameSession::PlayTime = seconds;
    EXPECT_THAT(ShowPage(), HasSubstr(time));
  }
}

TEST_F(Ending, TheMenusMayOpenBeneathItButNotTheMap) {
  ShowPage();
  // The rows build on each other: the second Tab closes the shop that the first one opened, and
  // the second Escape closes the pause menu.
  for (const auto& [key, shop, pause] : {std::tuple{Key::M, false, false},
                                         {Key::Tab, true, false},
                                         {Key::Tab, false, false},
                                         {Key::Escape, false, true},
                                         {Key::Escape, false, false}}) {
    game.Tap(key);
    EXPECT_FALSE(MapScreen::Open());
    EXPECT_EQ(GameMenu::Open(), shop);
    EXPECT_EQ(MainMenu::Open(), pause);
    EXPECT_TRUE(EndingScreen::Open() && !Input::CursorLocked()) << "the summary keeps the cursor free";
  }
}

TEST_F(Ending, SavesTheRunAndLetsItGoOn) {
  Wallet::Add(77);
  EndingScreen::Show();
  // Peek reads the slot, so the pending write has to be finished first.
  game.FinishWrites();
  EXPECT_EQ(SaveSystem::Peek(0)->money, 77);
  game.Run(2);
  ClickText(game, "ending.keep_digging");
  EXPECT_TRUE(!EndingScreen::Open() && GameSession::Playing() && Input::CursorLocked());
}

TEST_F(Ending, StaysUpUntilTheTitleHasLoaded) {
  ShowPage();
  ClickText(game, "ending.to_menu");
  // The click merely starts the fade; the summary has to cover the run until the fade is over.
  EXPECT_TRUE(EndingScreen::Open());
  game.FinishFade();
  EXPECT_FALSE(EndingScreen::Open() || GameSession::Playing() || Input::CursorLocked());
}

}  // namespace
