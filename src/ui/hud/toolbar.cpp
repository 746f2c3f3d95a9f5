/*
 * Keeps one slot for each tool and redraws the row only when something it shows has changed.
 * Update condenses the rig, the vacuum's model and the stocks into a Signature and compares it
 * with the last one. Refresh then hides the slots of tools the player lacks and closes up the
 * rest. A slot's index is bound to a tool through PunchRig::Order, while its place on screen is
 * not.
 */
#include "ui/hud/toolbar.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/progress/progress.h"
#include "player/treasure/placer.h"
#include "player/vacuum/vacuum.h"
#include "ui/kit/notebook.h"
#include "ui/kit/ui_pop.h"

using namespace Notebook;
using Tool = PunchRig::Tool;

namespace {

const Vec2 SlotSize{90, 96};
constexpr float SlotStep = 106;
constexpr float SlotY = 26;
constexpr float CurrentRise = 9;
constexpr Color PutAway{0.62f, 0.6f, 0.58f, 0.9f};
/// Keeps a red count legible on red dynamite, and on a photograph that is put away.
const Graphic::DropShadow CountBacking{{1, 0.97f, 0.9f}, {1.5f, -1.5f}};
/// In the toolbar's order.
constexpr std::array Pictures{"fist", "vacuum", "dynamite", "c4", "treasure"};

/// Nothing for a tool that is never used up.
std::optional<int> StockOf(Tool tool) {
  if (tool == Tool::Dynamite) return Progress::Count(ShopItemId::Dynamite);
  if (tool == Tool::C4) return Progress::Count(ShopItemId::C4);
  if (tool == Tool::Treasure && Placer::I) return Placer::I->Count();
  return std::nullopt;
}

}  // namespace

Toolbar::Signature Toolbar::Signature::Of(const PunchRig& rig) {
  // A model of 0 stands in when there is no vacuum.
  Signature signature{rig.Current(), Vacuum::I ? Vacuum::I->Model() : 0};
  // Entry i of both arrays belongs to PunchRig::Order[i], which Refresh relies on.
  std::ranges::transform(PunchRig::Order, signature.has.begin(), PunchRig::Has);
  std::ranges::transform(PunchRig::Order, signature.stock.begin(), StockOf);
  return signature;
}

int Toolbar::Signature::Owned() const { return static_cast<int>(std::ranges::count(has, true)); }

void Toolbar::Slot::Build(UiRect& canvas, std::size_t index) {
  root = &UiKit::At(UiKit::Box(canvas, fmt::format("Slot{}", index)), Anchor::Bottom, {0, SlotY}, SlotSize);
  mark = &UiKit::At(Piece(*root, "underline", {98, 13}), Anchor::Bottom, {0, -16});
  photo = &Lift(Piece(*root, "polaroid_s", SlotSize));
  // Pictures is read by slot index, so a tool added to PunchRig::Order needs its picture at the
  // same position, or this reads past the end.
  icon = &UiKit::At(Icon(*photo, Pictures[index], {70, 70}), Anchor::Center, {0, -1});
  // KeyCap returns the cap, whose caption is a child. The label is kept because Arrange renumbers
  // it.
  key = UiKit::At(KeyCap(*root, std::to_string(index + 1), 28), Anchor::TopLeft, {-9, 9}).Owner().FirstBelow<Label>();
  count = &UiKit::At(Marker(*root, "", 24, Red, TextAlign::BottomRight), Anchor::BottomRight, {-6, 4}, {60, 30});
  count->shadow = CountBacking;
}

void Toolbar::Slot::Arrange(int place, int owned, bool current) const {
  // Centres the row on the canvas: three owned tools lie at -106, 0 and 106, two at -53 and 53.
  root->position = {SlotStep * static_cast<float>(2 * place - (owned - 1)) / 2, SlotY + (current ? CurrentRise : 0)};
  root->SetTilt(place % 2 == 0 ? 2 : -2);
  mark->Show(current);
  photo->color = current ? Colors::White : PutAway;
  icon->color.a = current ? 1 : 0.6f;
  key->text = std::to_string(place + 1);
  key->color = current ? Red : Ink;
}

Toolbar::Toolbar(UiRect& canvas) {
  for (std::size_t i = 0; i < Slots; ++i) slots[i].Build(canvas, i);
}

void Toolbar::Update(const PunchRig& rig) {
  const Signature now = Signature::Of(rig);
  if (now != shown) Refresh(now);
}

void Toolbar::Refresh(const Signature& now) {
  // Worked out before `shown` is overwritten. It is false on the first refresh and when only a
  // stock or the vacuum's model changes, so neither makes the current slot pop.
  const bool rearranged = shown && (shown->current != now.current || shown->Owned() != now.Owned());
  shown = now;
  int place = 0;
  for (std::size_t i = 0; i < Slots; ++i) {
    const Slot& slot = slots[i];
    const Tool tool = PunchRig::Order[i];
    slot.root->Show(now.has[i]);
    if (!now.has[i]) continue;
    // The place advances for owned tools only, so the key numbers have no gaps: if the tool at
    // index 1 is missing, the one at index 2 gets key 2.
    slot.Arrange(place++, now.Owned(), tool == now.current);
    slot.count->text = now.stock[i] ? fmt::format("x{}", *now.stock[i]) : "";
    // Replaces the picture from Build, as this icon can change during play; that is why the model
    // is part of the Signature.
    if (tool == Tool::Vacuum) Set(*slot.icon, "Icons/" + Vacuum::IconName());
    if (tool == now.current && rearranged) UiPop::Play(*slot.root, 0.1f);
  }
}
