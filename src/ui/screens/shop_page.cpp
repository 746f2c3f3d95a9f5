/*
 * Lays out the items of the first shop group as a centred row of cards and brings each card in
 * line with the player's progress. ShopPage::OnCreate picks and orders the items and builds the
 * cards, whose counts and notes stay blank until Refresh fills them. A click on a card's button
 * tries the purchase through Progress, which holds all counts, prices and locks; the cards keep
 * none of these themselves.
 */
#include "ui/screens/shop_page.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "game/progress/progress.h"
#include "game/services/loc.h"
#include "ui/kit/notebook.h"
#include "ui/kit/ui_hover.h"
#include "ui/screens/buy_button.h"
#include "ui/screens/game_menu.h"

using namespace Notebook;
using Progress::ShopItem;

namespace {

constexpr float CardW = 300;
constexpr float CardH = 560;
/// Between two cards side by side.
constexpr float CardSpacing = 54;
constexpr float CardTop = 120;

/// Those that need nothing come first.
std::vector<const ShopItem*> ItemsOnSale() {
  // These point into Progress::Items, and the cards go on referring to the same entries.
  std::vector<const ShopItem*> items;
  for (const ShopItem& item : Progress::Items) {
    if (item.group == Progress::ShopGroups.front()) items.push_back(&item);
  }
  // Stable, so that both halves keep the order of Progress::Items.
  std::stable_partition(items.begin(), items.end(), [](const ShopItem* item) { return !item->needs; });
  return items;
}

std::string SupplyNote(const ShopItem& item) {
  const int count = Progress::Count(item.id);
  const float cooldown = Progress::CooldownLeft(item.id);
  const std::string carried = count > 0 ? Loc::F("shop.you_carry", count) : "";
  // Shown in minutes, rounded up: 61 seconds left give 2 and 30 give 1. With a second or less
  // left, nothing is said.
  const std::string priceUp = cooldown > 1 ? Loc::F("shop.price_up", CeilToInt(cooldown / 60)) : "";
  return carried + (carried.empty() || priceUp.empty() ? "" : std::string(Loc::Dot)) + priceUp;
}

std::string Note(const ShopItem& item) {
  // Reading needs here relies on ItemLocked being true only for items that have one.
  if (Progress::ItemLocked(item.id)) return Loc::F("shop.needs_first", Progress::Get(*item.needs).Name());
  if (item.consumable) return SupplyNote(item);
  const int count = Progress::Count(item.id);
  // Speaks of the next one, so at least one must be held and another still be on offer.
  return count > 0 && !Progress::SoldOut(item.id) ? Loc::F("shop.you_have_next_more", count) : "";
}

std::string SoldOutStamp(const ShopItem& item) {
  if (item.consumable) return Loc::T("shop.stamp_max");
  return Loc::T(item.maxCount > 1 ? "shop.stamp_soldout" : "shop.stamp_owned");
}

}  // namespace

class ShopPage::Card final : public Widget {
 public:
  explicit Card(const ShopItem& offered) : item(offered) {}

  void OnCreate() override {
    Image& card = *Owner().Get<Image>();
    group = &Owner().Add<CanvasGroup>();
    UiHover::On(card, 1.02f, &card);
    AddPhoto();
    UiKit::At(Fit(Marker(card, item.Name(), 28, Ink, TextAlign::Center), 20), Anchor::Top, {0, -284}, {280, 42});
    note = &UiKit::At(Hand(card, "", 17, Red, TextAlign::Center), Anchor::Bottom, {0, 116}, {270, 50});
    note->wraps = true;
    buy.emplace(GameMenu::MakeBuy(card, {200, 90}, [this] { Buy(); }));
    UiKit::At(buy->Box(), Anchor::Bottom, {0, 22});
  }

  void Refresh() {
    const int held = Progress::Count(item.id);
    const bool locked = Progress::ItemLocked(item.id);
    // Three held read "x3" for a consumable, and "3/5" for an item with a maxCount of 5.
    count->text = item.consumable ? fmt::format("x{}", held) : fmt::format("{}/{}", held, item.maxCount);
    note->text = Note(item);
    group->alpha = locked ? 0.6f : 1;

    // The first state that fits wins: locked, then sold out, then the price.
    if (locked) return buy->Set(BuyButton::State::Locked);
    if (Progress::SoldOut(item.id)) return buy->Set(BuyButton::State::Max, SoldOutStamp(item));
    buy->SetPrice(Progress::Price(item.id));
  }

 private:
  void AddPhoto() {
    Image& photo = Lift(UiKit::At(Piece(*this, "polaroid_l", {190, 237}), Anchor::Top, {0, -30}), 3);
    // Taken from the id, so an item's photo leans the same way each time.
    photo.SetTilt(static_cast<int>(item.id) % 2 == 0 ? -2 : 1.5f);
    UiKit::At(Icon(photo, item.icon, {150, 150}), Anchor::Top, {0, -24});
    Image& tape = UiKit::At(Piece(photo, "tape_m", {118, 42}), Anchor::BottomRight, {14, 22});
    tape.SetTilt(8);
    // The tape carries the count, so an item that can be had only once shows neither.
    tape.Show(item.maxCount > 1);
    count = &UiStyle::Fill(Marker(tape, "", 24, Ink, TextAlign::Center));
  }

  // A refused purchase changes nothing on the card. After a successful one, count, note and price
  // follow with the next Refresh.
  void Buy() {
    if (Progress::TryBuy(item.id)) buy->Celebrate(0.8f, 0.7f, 0.05f);
  }

  const ShopItem& item;
  CanvasGroup* group = nullptr;
  Label* count = nullptr;
  Label* note = nullptr;
  // Filled in OnCreate, because the button is made on the card itself; Refresh must not run before
  // that.
  std::optional<BuyButton> buy;
};

void ShopPage::OnCreate() {
  const std::vector<const ShopItem*> items = ItemsOnSale();
  // No gap follows the last card, so one is added back: three cards span 3 * 354 - 54 = 1008, and
  // on a page 1600 wide the first starts at 296.
  float x = (Box().Area().Size().x - (CardW + CardSpacing) * static_cast<float>(items.size()) + CardSpacing) / 2;
  for (const ShopItem* item : items) {
    Image& card = Lift(TopLeft(Piece(*this, "shopcard", {}), x, CardTop, CardW, CardH));
    // The card is added to the list only below, so the size is its own index and the tilts
    // alternate.
    card.SetTilt(cards.size() % 2 == 0 ? 0.6f : -0.5f);
    cards.push_back(&card.Owner().Add<Card>(*item));
    x += CardW + CardSpacing;
  }
}

void ShopPage::Refresh() {
  for (Card* card : cards) card->Refresh();
}
