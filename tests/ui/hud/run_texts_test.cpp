/*
 * Plays one run per language and, at each stage, expects TextFaults to find no text that overflows
 * its box or lacks a glyph. The walks share one game and build on each other: the menu walk buys
 * the dynamite and the upgrades that the tools walk then uses, so their order matters. A failure
 * names the stage or upgrade at which it was found.
 */
#include <gtest/gtest.h>

#include "game/progress/progress.h"
#include "game/progress/tutorial.h"
#include "game/progress/wallet.h"
#include "game/run/discovery.h"
#include "game/run/game_session.h"
#include "game/services/loc.h"
#include "player/vacuum/vacuum.h"
#include "support/languages.h"
#include "support/menu_steps.h"
#include "support/screen_checks.h"
#include "ui/hud/hud.h"
#include "ui/screens/ending_screen.h"
#include "world/building/world_builder.h"

namespace {

/// Walks through every state of the HUD, the upgrade menu and the ending.
class RunTexts : public testing::TestWithParam<Loc::Language> {
 protected:
  RunTexts() {
    // The language is set before the run starts, so that the texts made at its start are already
    // in it.
    Loc::SetLanguage(GetParam().Code);
    game.StartRun(0, GameSession::GeneratedWorld);
    // With all notes read, the texts that depend on them are on show from the start.
    for (const NoteDef& note : WorldBuilder::I->Current()->notes) Discovery::MarkRead(&note);
    game.Run(0.5);
  }

  void Check(std::string_view state) {
    // A frame passes first, so that the check sees the texts of the state just entered.
    game.Step();
    EXPECT_EQ(TextFaults(), std::vector<std::string>()) << state;
  }

  void WalkFists() {
    Check("ready");
    FaceTheRock(game);
    game.Press(MouseButton::Right);
    game.Run(0.5);
    Check("charging");
    // The button has been held for 0.88 seconds by now. The moment is tied to the speed of the
    // charge and must move with it.
    game.Run(0.38);
    Check("green");
    // Past the green, so that there is less rubble to wait for.
    game.Run(1.2);
    game.Release(MouseButton::Right);
    Tutorial::Restore(2);
    Hud::I->ShowToast(Loc::T("rock.too_hard"), Loc::F("rock.needs_power", 8));
    game.Run(0.5);
    Check("resting");
  }

  void WalkMenu() {
    Wallet::Add(100);
    game.Tap(Key::Tab);
    game.Run(0.3);
    Check("upgrades");
    Wallet::Add(2'500'000);
    // Each upgrade is bought until TryUpgrade refuses, and the texts are checked after each
    // purchase, so those of the levels in between are covered as well as the last.
    for (const Progress::Upgrade& upgrade : Progress::Upgrades) {
      while (Progress::TryUpgrade(upgrade.id)) EXPECT_EQ(TextFaults(), std::vector<std::string>()) << upgrade.key;
    }
    Check("stamped");
    // The shop is then bought out of dynamite, which puts its slot third in the HUD for the tools
    // walk.
    ClickText(game, "menu.tab_shop");
    while (Progress::TryBuy(ShopItemId::Dynamite)) continue;
    Check("shop");
    game.Tap(Key::Tab);
  }

  void WalkTools() {
    game.Tap(Key::Digit3);
    game.Run(0.4);
    Check("dynamite");
    Progress::TryBuy(ShopItemId::C4);
    Tutorial::Restore(1);
    game.Tap(Key::Digit2);
    game.Run(0.4);
    Check("vacuum");
    // Fills the store up to the largest capacity, with no need to gather rubble. Sucking with the
    // button held then brings up the texts for a full vacuum.
    Vacuum::I->StoredTiers().assign(Progress::Capacities.back(), 1);
    game.Press(MouseButton::Left);
    game.Run(0.4);
    Check("full");
    game.Release(MouseButton::Left);
  }

  void WalkEnding() {
    GameSession::PlayTime = 3599;
    EndingScreen::Show();
    // Gives the ending time to bring in its texts, as those not yet shown would go unchecked.
    game.Run(2.2);
    Check("ending");
  }

  GameHarness game;
};

TEST_P(RunTexts, FitTheirBoxes) {
  WalkFists();
  WalkMenu();
  WalkTools();
  WalkEnding();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, RunTexts, testing::ValuesIn(Loc::All),
                         [](const auto& test) { return LanguageName(test); });

}  // namespace
