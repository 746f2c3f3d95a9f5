/*
 * Plays through the tutorial card with simulated input and reads its boxes as a short string.
 * Tests either begin at the first stage or restore a later one, then check what ticks a box and
 * when the card moves on.
 */
#include "game/progress/tutorial.h"

#include <gtest/gtest.h>

#include "game/progress/wallet.h"
#include "game/save/save_system.h"
#include "game/services/settings.h"
#include "player/vacuum/vacuum.h"
#include "support/menu_steps.h"
#include "ui/hud/hud.h"
#include "ui/kit/notebook.h"

namespace {

/// The card's boxes from the top: x is ticked, - is not.
std::string Ticks() {
  std::string ticks;
  for (const Image* image : Hud::Canvas()->FindChild("Tutorial")->AllBelow<Image>()) {
    // A ticked box keeps its node's name and changes just its sprite. A card without boxes gives
    // an empty string.
    if (image->Owner().Name() == "box_empty") ticks += image->sprite == Notebook::Sprite("box_check") ? 'x' : '-';
  }
  return ticks;
}

class TutorialCard : public testing::Test {
 protected:
  TutorialCard() {
    game.StartRun();
    FaceTheRock(game);
  }

  void BeginStage(int stage) {
    Tutorial::Restore(stage);
    game.Step();
  }

  GameHarness game;
};

TEST_F(TutorialCard, AChargedPunchDoesNotCountAsAPlainOne) {
  game.Press(MouseButton::Right);
  game.Run(0.5);
  game.Release(MouseButton::Right);
  game.Run(2);
  EXPECT_EQ(Ticks(), "-x");

  game.Click();
  ASSERT_TRUE(game.RunUntil([] { return Ticks() == "xx"; }, 1));
  // A finished card stays for more than 1 second but gives way within 1.2.
  game.Run(1);
  EXPECT_EQ(Tutorial::Stage(), 0);
  game.Run(0.2);
  EXPECT_EQ(Ticks(), "---");
}

TEST_F(TutorialCard, OnlyMoneyEarnedUnderTheVacuumsCardCounts) {
  Wallet::Add(5);
  Vacuum::I->StoredTiers().push_back(1);
  game.Tap(Key::Digit2);
  EXPECT_EQ(Ticks(), "--");
  BeginStage(1);
  // The vacuum in hand and its stored cube count at once, but the 5 earned before this card does
  // not.
  EXPECT_EQ(Ticks(), "xx-");
  Wallet::Add(1);
  game.Run(1.2);
  EXPECT_TRUE(ShowsText("tutorial.open_upgrades"));
}

TEST_F(TutorialCard, AHiddenCardStillFinishes) {
  Settings::SetControlHints(false);
  BeginStage(2);
  EXPECT_FALSE(ShowsText("tutorial.open_upgrades"));
  game.Tap(Key::Tab);
  game.Run(3);
  EXPECT_EQ(Tutorial::Stage(), Tutorial::Finished);
  EXPECT_EQ(Ticks(), "");
}

TEST_F(TutorialCard, ASaveKeepsTheStageButNotTheTicks) {
  BeginStage(1);
  game.Tap(Key::Digit2);
  // Putting the vacuum away leaves the tick in place. It also keeps the loaded game from ticking
  // the box afresh.
  game.Tap(Key::Digit1);
  EXPECT_EQ(Ticks(), "x--");
  ASSERT_TRUE(SaveSystem::Save(0, true));
  ASSERT_TRUE(game.ContinueRun());
  EXPECT_EQ(Ticks(), "---");
}

}  // namespace
