/*
 * Builds a column of strips, each a key cap with what it does, and rebuilds it when the tool in
 * hand or its auto-punch state changes. Update compares both with what it showed last, takes the
 * tool's own rows from ToolHints, appends three general ones and has AddStrip lay out each.
 */
#include "ui/hud/control_hints.h"

#include "game/services/loc.h"
#include "game/services/settings.h"
#include "ui/kit/notebook.h"

using namespace Notebook;
using Tool = PunchRig::Tool;

namespace {

constexpr float RowStep = 38;
constexpr float StripHeight = 34;
constexpr float CapHeight = 26;
constexpr float CapX = 10;

struct Hint {
  std::string caption;
  std::string_view textKey;
};

std::vector<Hint> ToolHints(const PunchRig& rig) {
  switch (rig.Current()) {
    case Tool::Hands:
      return {{"LMB", "hint.punch"},
              {"LMB", rig.AutoPunch() ? "hint.double_click_stop_auto" : "hint.double_click_auto"}};
    case Tool::Dynamite: return {{"LMB", "hint.stick_dynamite"}};
    case Tool::C4: return {{"LMB", "hint.press_c4"}};
    case Tool::Treasure: return {{"E", "hint.throw_treasure"}};
    // The vacuum takes the return below the switch, so that no path leaves the function without a
    // value.
    case Tool::Vacuum: break;
  }
  return {{"LMB", "hint.suck_up"}, {"RMB", "hint.blow_out"}};
}

void AddStrip(UiRect& box, const Hint& hint, float y) {
  // Made without a size, since the width is known only once the text is measured. With a cap 26
  // wide and a text of 100, the text starts at 10 + 26 + 11 = 47 and the strip is 165 wide.
  Image& strip = Lift(Piece(box, "strip", {}), 2);
  strip.pixelsPerUnitMultiplier = 1.4f;
  const UiRect& cap = UiKit::At(ControlCap(strip, hint.caption, CapHeight), Anchor::Left, {CapX, 0});
  Label& text = Hand(strip, Loc::T(hint.textKey), 17, Ink);
  const float textX = CapX + cap.size.x + 11;
  const float textWidth = text.PreferredWidth();
  UiKit::At(text, Anchor::Left, {textX, 0}, {textWidth, CapHeight});
  UiKit::At(strip, Anchor::BottomLeft, {0, y}, {textX + textWidth + 18, StripHeight});
}

}  // namespace

ControlHints::ControlHints(UiRect& canvas)
    : box(UiKit::At(UiKit::Box(canvas, "Hints"), Anchor::BottomLeft, {24, 22}, {360, 170})) {}

void ControlHints::Update(const PunchRig& rig) {
  // Stands before the early return, so that a change of the setting shows even while the tool
  // stays the same.
  box.Show(Settings::ControlHints());
  if (rig.Current() == shownTool && rig.AutoPunch() == shownAutoPunch) return;
  shownTool = rig.Current();
  shownAutoPunch = rig.AutoPunch();

  std::vector<Hint> hints = ToolHints(rig);
  hints.insert(hints.end(),
               {{Loc::T("key.tab"), "hint.upgrades_shop"}, {"M", "hint.map"}, {Loc::T("key.shift"), "hint.run"}});
  box.Owner().DestroyChildren();
  // Counts the rows still to come below, as y rises from the bottom edge: of five hints the first
  // lies at 38 * 4 = 152 and the last at 0.
  std::size_t below = hints.size();
  for (const Hint& hint : hints) AddStrip(box, hint, RowStep * static_cast<float>(--below));
}
