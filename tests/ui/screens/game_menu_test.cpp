/*
 * Drives the upgrade and shop menu by keys, clicks and taps, and checks what it opens under, what
 * it sells and how its labels read. The fixture starts a run and opens the menu with Tab, so its
 * tests begin with the menu up. Purchases go through clicks on visible words and are verified in
 * the wallet, the progress levels and the labels. Money added from outside is followed by a step
 * before the page is used again.
 */
#include "ui/screens/game_menu.h"

#include <gtest/gtest.h>

#include "game/progress/progress.h"
#include "game/progress/wallet.h"
#include "game/services/loc.h"
#include "platform/core/time.h"
#include "platform/text/culture.h"
#include "support/menu_steps.h"
#include "support/screen_checks.h"
#include "ui/screens/main_menu.h"
#include "ui/screens/map_screen.h"

namespace {

class UpgradeMenu : public testing::Test {
 protected:
  UpgradeMenu() {
    game.StartRun();
    game.Step();
    game.Tap(Key::Tab);
  }

  GameHarness game;
};

TEST_F(UpgradeMenu, EveryWayOutClosesItAndDoesNothingElse) {
  const std::function<void()> waysOut[]{
      [&] { game.Tap(Key::Tab); },
      [&] { game.Tap(Key::Escape); },
      [&] { ClickElement(game, "MenuCanvas", "close"); },
      [&] {
        // Escape is still down when Tab arrives. The two together must close the menu once,
        // without Tab reopening it or Escape bringing up the pause menu.
        game.Press(Key::Escape);
        game.Tap(Key::Tab);
      },
  };
  for (const auto& leave : waysOut) {
    EXPECT_TRUE(GameMenu::Open() && !Input::CursorLocked() && Time::Scale() == 1);
    leave();
    EXPECT_TRUE(!GameMenu::Open() && !MainMenu::Open() && Input::CursorLocked());
    // Opens the menu again for the next way out.
    game.Tap(Key::Tab);
  }
}

TEST_F(UpgradeMenu, StaysShutUnderOtherScreens) {
  // Shuts the menu that the fixture opened.
  game.Tap(Key::Tab);
  for (const Key other : {Key::M, Key::Escape}) {
    game.Tap(other);
    ASSERT_TRUE(MapScreen::Open() || MainMenu::Open());
    game.Tap(Key::Tab);
    EXPECT_FALSE(GameMenu::Open());
    game.Tap(Key::Escape);
  }
}

TEST_F(UpgradeMenu, ARowBuysOnceTheMoneyIsThere) {
  const std::string name = Progress::Get(UpgradeId::PunchSpeed).Name();
  // One short of the price of 80, so neither the row nor its button may sell.
  Wallet::Add(79);
  ClickWords(game, name);
  ClickWords(game, "80");
  EXPECT_EQ(Progress::Level(UpgradeId::PunchSpeed), 0);

  // Now exactly 80, which is enough and leaves nothing.
  Wallet::Add(1);
  game.Step();
  ClickWords(game, name);
  EXPECT_EQ(Wallet::Money(), 0);
  EXPECT_TRUE(FindLabel(Loc::F("upgrade.level", 1, 8)));

  // Enough for several more levels, so a click that counted twice would show as level 3.
  Wallet::Add(100'000);
  game.Step();
  ClickWords(game, "350");
  EXPECT_EQ(Progress::Level(UpgradeId::PunchSpeed), 2) << "the button's click must not reach its row as well";
}

TEST_F(UpgradeMenu, TheLastLevelIsStamped) {
  const Progress::Upgrade& range = Progress::Get(UpgradeId::VacuumRange);
  Wallet::Add(1'000'000);
  game.Step();
  // One click more than there are levels. The sum spent stays at 24,320, so the extra click costs
  // nothing.
  for (int click = 0; click <= range.MaxLevel(); ++click) ClickWords(game, range.Name());
  EXPECT_EQ(Wallet::Money(), 1'000'000 - 24'320);
  EXPECT_TRUE(ShowsText("shop.stamp_max"));
  EXPECT_TRUE(FindLabel(Loc::T("upgrade.level_max") + std::string(Loc::Dot) + range.valueText(range.MaxLevel())));
}

TEST_F(UpgradeMenu, ACardTellsWhatIsCarriedAndHowLongThePriceStaysUp) {
  const std::string name = Progress::Get(ShopItemId::Dynamite).Name();
  Wallet::Add(100'000);
  ClickText(game, "menu.tab_shop");
  ClickWords(game, name);
  EXPECT_TRUE(FindLabel("x1") && FindLabel(Wallet::Short(Progress::Price(ShopItemId::Dynamite))));
  EXPECT_TRUE(FindLabel(Loc::F("shop.you_carry", 1) + std::string(Loc::Dot) + Loc::F("shop.price_up", 4)));

  // Together with the purchase above that makes six clicks, yet five are carried in the end: the
  // last one is refused.
  for (int click = 0; click < 5; ++click) ClickWords(game, name);
  game.Tap(Key::Tab);
  // An hour of cooling passes while the menu is shut. The carry line is then looked for without
  // the part about the price.
  Progress::Cool(3600);
  game.Tap(Key::Tab);
  EXPECT_TRUE(FindLabel(Loc::F("shop.you_carry", 5)) && ShowsText("shop.stamp_max"));
}

TEST_F(UpgradeMenu, TheMoneyShrinksOnlyWhereItWouldRunOffItsScrap) {
  const UiRect& scrap = *FindElement("MenuCanvas", "scrap");
  for (const int money : {999'999, 2'000'000'000}) {
    // Adds the difference, so the wallet holds exactly the wanted sum: 1,999,000,001 on the second
    // round. Two billion still fits a 32-bit int.
    Wallet::Add(money - Wallet::Money());
    game.Step();
    Label& sum = *FindLabel(Culture::System().Number(money));
    // Measures where the lettering ends, as the label's box may be wider than its text.
    const float right = sum.Box().PointToScreen({sum.Layout().bounds.max.x, 0}).x;
    EXPECT_LE(right, scrap.ScreenRect().max.x) << money;
    // 40 is the full size. 999,999 has to keep it, and the longer sum has to go below it.
    const bool shrunk = sum.Layout().fontSize < 40;
    EXPECT_EQ(shrunk, money > 999'999) << money;
  }
}

TEST(UpgradeMenuOnTouch, TheButtonOpensItAndTheMarkClosesIt) {
  GameHarness game({.size = {2400, 1080}, .touch = true});
  game.StartRun();
  game.Step(2);
  const Vec2 button = FindElement("PlayerSafeArea", "Menu")->ScreenRect().Center();
  // The second tap lands on the same spot with the menu already up and must not close it.
  for (int tap = 0; tap < 2; ++tap) {
    game.ClickAt(button);
    EXPECT_TRUE(GameMenu::Open());
  }
  ClickElement(game, "MenuCanvas", "close");
  EXPECT_FALSE(GameMenu::Open());
}

}  // namespace
