/*
 * Shows one or two key caps with their verbs on a strip as wide as its contents. The widgets are
 * made once; Show changes the texts and calls LayOut only when a verb differs, and Hide leaves the
 * texts as they are.
 */
#include "ui/hud/interact_prompt.h"

#include "game/services/loc.h"
#include "ui/kit/notebook.h"
#include "ui/kit/ui_pop.h"
#include "ui/touch/android_touch_bridge.h"

using namespace Notebook;

namespace {

constexpr float CapHeight = 32;
/// From a cap's left edge to its verb's.
constexpr float CapRoom = 42;
constexpr float VerbSize = 21;

/// Returns where the next thing may begin.
float PlaceVerb(Label& verb, float x) {
  const float width = verb.PreferredWidth();
  UiKit::At(verb, Anchor::Left, {x, 0}, {width, 30});
  return x + width + 22;
}

}  // namespace

InteractPrompt::InteractPrompt(UiRect& canvas)
    : strip(Lift(Piece(canvas, "strip", {}), 3)),
      cap(UiKit::At(KeyCap(strip, "E", CapHeight), Anchor::Left, {12, 0})),
      label(Hand(strip, Loc::T("hud.interact"), VerbSize, Ink)),
      cap2(KeyCap(strip, "F", CapHeight)),
      label2(Hand(strip, "", VerbSize, Ink)) {
  UiStyle::Place(strip, Anchor::Center, Anchor::Top, {0, -44}, {200, 46}).pixelsPerUnitMultiplier = 1.3f;
  // Must come before LayOut, which starts the verb at 20 when the cap is hidden.
  cap.Show(!AndroidTouchBridge::Active());
  LayOut();
  Hide();
}

void InteractPrompt::Show(const std::string& verb, const std::optional<std::string>& verb2) {
  // Asked before the strip is shown, so that the pop plays on its appearance and not in each
  // frame.
  if (!strip.Box().Shown()) UiPop::Play(strip, 0.12f);
  strip.Show(true);
  if (verb == label.text && verb2.value_or("") == label2.text) return;
  label.text = verb;
  label2.text = verb2.value_or("");
  LayOut();
}

void InteractPrompt::Hide() { strip.Show(false); }

void InteractPrompt::LayOut() {
  // With the cap at 12 the verb starts at 54. If it is 100 wide, x becomes 176: the strip's width
  // or, with a second verb, the place of its cap.
  float x = PlaceVerb(label, cap.Shown() ? cap.position.x + CapRoom : 20);
  cap2.Show(!label2.text.empty());
  if (cap2.Shown()) {
    UiKit::At(cap2, Anchor::Left, {x, 0});
    x = PlaceVerb(label2, x + CapRoom);
  }
  strip.Box().size.x = x;
}
