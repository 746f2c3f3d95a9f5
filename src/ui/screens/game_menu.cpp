/*
 * Runs the in-game menu: a clipboard with an upgrades page and a shop page, tabs to switch between
 * them, and the money at hand. `OnStart` builds it all once and hides it; after that, opening,
 * closing and changing tabs only show and hide what exists. `Refresh` brings the money and both
 * pages up to date, and runs on opening, on a change of tab, when progress changes, and when the
 * money changes while the menu is open. `MakeBuy` and `MakeRow` supply the pieces that offers are
 * made of.
 */
#include "ui/screens/game_menu.h"

#include "game/progress/progress.h"
#include "game/progress/wallet.h"
#include "game/run/game_session.h"
#include "game/services/loc.h"
#include "platform/input/input.h"
#include "player/player_controller.h"
#include "ui/kit/notebook.h"
#include "ui/kit/ui_pop.h"
#include "ui/screens/main_menu.h"
#include "ui/screens/map_screen.h"
#include "ui/screens/note_reader.h"
#include "ui/screens/safe_dial.h"
#include "ui/screens/shop_page.h"
#include "ui/touch/android_touch_bridge.h"

using namespace Notebook;

namespace {

constexpr int SortingOrder = 10;
constexpr Color Dim{0.02f, 0.02f, 0.03f, 0.7f};
const Vec2 BoardSize{GameMenu::BoardW, GameMenu::BoardH};
const Vec2 SheetSize{GameMenu::SheetW, GameMenu::SheetH};
constexpr float MoneyW = 270;
constexpr MoneyScrap::Look MoneyLook{.height = 96,
                                     .leastWidth = MoneyW,
                                     .greatestWidth = MoneyW,
                                     .lift = 4,
                                     .coinSize = 58,
                                     .sumIndent = 70,
                                     .fontSize = 40,
                                     .sumRise = 2};

/// The ending summary and the options do not stop it: their canvases lie above the menu's.
bool MayToggle() {
  return GameSession::Playing() && !MainMenu::Open() && !SafeDial::Open() && !NoteReader::Open() && !MapScreen::Open();
}

void AddKeyHint(UiRect& sheet) {
  constexpr float Height = 40;
  constexpr float Gap = 12;
  UiRect& hint = UiKit::Box(sheet, "Hint");
  const auto word = [&](std::string text) {
    Label& label = Hand(hint, std::move(text), 22, Pencil);
    label.Box().size = {label.PreferredWidth(), Height};
    return &label.Box();
  };
  // Lays the parts out from left to right, `x` being where the next one starts: after a cap 60
  // wide, the word begins at 60 + 12 = 72. Translated words differ in width, so nothing here can
  // have a fixed place.
  float x = 0;
  for (UiRect* part : {&KeyCap(hint, Loc::T("key.tab"), Height), word("/"), &KeyCap(hint, Loc::T("key.esc"), Height),
                       word(Loc::T("menu.close"))}) {
    x += UiKit::At(*part, Anchor::Left, {x, 0}).size.x + Gap;
  }
  // Takes off the gap after the last part, which would otherwise push the hint off centre to the
  // left.
  UiKit::At(hint, Anchor::Bottom, {0, 22}, {x - Gap, Height});
}

}  // namespace

BuyButton GameMenu::MakeBuy(Image& offer, Vec2 size, std::function<void()> buy) {
  Image& face = Piece(offer, "oval_red", size);
  Image& coin = UiKit::At(Piece(face, "coin", {46, 46}), Anchor::Left, {30, 0});
  // Has no text or margins yet, so the button needs a `BuyButton::Set` or `SetPrice` before it is
  // shown.
  Label& label = Fit(Marker(face, "", 36, Red, TextAlign::Center), 22);
  Button& button = UiKit::Clickable(face, std::move(buy), 1.06f);
  // A click anywhere on the offer is passed to the ring's button, so the purchase is wired up in
  // one place. Only the ring swells under the pointer.
  UiKit::OnClick(offer, [target = &button] { target->Click(); });
  return {face, coin, label, button};
}

UpgradesPage::Row& GameMenu::MakeRow(UiRect& page, const Progress::Upgrade& upgrade, std::size_t made) {
  Image& strip = Lift(TopLeft(Piece(page, "row_a", {}, true), ColX, 0, ColW, RowH), 3);
  return strip.Owner().Add<UpgradesPage::Row>(upgrade, made);
}

void GameMenu::StyleTab(const Tab& tab, bool on) {
  Set(*tab.face, on ? "tab_on" : "tab_off");
  // Measured up from the sheet's top edge, so the chosen tab stands 8 higher than the other. This
  // replaces the height of 0 that `MakeTab` gives.
  tab.face->Box().position.y = on ? 44 : 36;
  tab.icon->color.a = tab.label->color.a = on ? 1 : 0.6f;
}

// `Build` must come first, since the calls below use the root, pages, tabs and money scrap that it
// makes. `SetTab(false)` starts on the upgrades.
void GameMenu::OnStart() {
  Build();
  Progress::Changed.Subscribe(*this, [this] { Refresh(); });
  SetTab(false);
  Show(false);
}

void GameMenu::OnUpdate() {
  // The touch button is reported only during play, so it opens the menu but never closes it.
  const bool toggled = AndroidTouchBridge::ConsumeMenu() || Input::Pressed(Key::Tab);
  if (toggled && MayToggle()) {
    // The same key opens and closes. Escape, below, only closes, and is not held back by
    // `MayToggle`.
    Show(!Open());
  } else if (Open() && Input::Pressed(Key::Escape)) {
    Show(false);
  }
  // Polls for money that comes or goes while the menu is open. `Refresh` records the sum that it
  // showed, so this runs once per change rather than on every frame.
  if (Open() && Wallet::Money() != shownMoney) Refresh();
}

void GameMenu::Build() {
  const UiKit::Screen screen = UiKit::DimmedScreen("MenuCanvas", SortingOrder, "Menu", Dim);
  // The board is wider than a 4:3 screen.
  screen.canvas.reference.x = BoardSize.x + 40;
  root = screen.root;
  const Clipboard clipboard = Board(*root, BoardSize, {0, -22}, SheetSize, {0, -16});
  sheet = &clipboard.sheet.Box();
  upgradesPage = &UiStyle::Fill(UiKit::Box(*sheet, "Upgrades")).Owner().Add<UpgradesPage>();
  shopPage = &UiStyle::Fill(UiKit::Box(*sheet, "Shop")).Owner().Add<ShopPage>();

  tabUpgrades = MakeTab("menu.tab_upgrades", "upgrades", 26, 292, false);
  tabShop = MakeTab("menu.tab_shop", "shop", 330, 214, true);
  Clip(clipboard.board, 46);
  // The close button covers 24 to 112 from the right edge, so the scrap, ending at 128, clears it
  // by 16.
  UiKit::At(money.emplace(*sheet, MoneyLook).Paper(), Anchor::TopRight, {-128, 34});
  Image& close = Lift(UiKit::At(Piece(*sheet, "close", {88, 82}), Anchor::TopRight, {-24, 28}));
  close.SetTilt(-3);
  const auto hide = [this] { Show(false); };
  UiKit::Clickable(close, hide, 1.08f);
  AddKeyHint(*sheet);
}

GameMenu::Tab GameMenu::MakeTab(std::string_view labelKey, std::string_view icon, float x, float width, bool shop) {
  Image& face = Lift(TopLeft(Piece(*sheet, "tab_on", {}), x, 0, width, 84), 3);
  const auto select = [this, shop] { SetTab(shop); };
  UiKit::Clickable(face, select, 1.04f);
  // The icon ends at 18 + 64 = 82, and the label's left margin of 92 keeps it 10 clear of that.
  // Long captions shrink from 34 down to 18.
  return {&face, &UiKit::At(Icon(face, icon, {64, 64}), Anchor::Left, {18, 0}),
          &UiStyle::Fill(Fit(Marker(face, Loc::T(labelKey), 34, Ink), 18), 92, 0, 14, 0)};
}

void GameMenu::Show(bool on) {
  root->Show(on);
  PlayerController::RelockCursor();
  if (!on) return;
  // While the menu is closed the money is not watched, so the figures may be stale by the time it
  // opens.
  Refresh();
  UiPop::Play(*sheet, 0.02f);
}

// Both pages stay built and just one is shown. The tab's choice is kept when the menu closes, so
// it opens again on the same page.
void GameMenu::SetTab(bool shop) {
  upgradesPage->Show(!shop);
  shopPage->Show(shop);
  StyleTab(tabUpgrades, !shop);
  StyleTab(tabShop, shop);
  Refresh();
}

// Updates the hidden page too, so that either is current when its tab is chosen.
void GameMenu::Refresh() {
  shownMoney = Wallet::Money();
  money->Show(shownMoney);
  upgradesPage->Refresh();
  shopPage->Refresh();
}
