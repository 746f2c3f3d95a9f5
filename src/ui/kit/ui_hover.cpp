/*
 * Eases a hover progress `k` between 0 and 1 in unscaled time and derives the target's scale, the
 * overlay's alpha and the tint from it. `Apply` is the one place that writes them, on each update
 * and on disabling.
 */
#include "ui/kit/ui_hover.h"

#include "platform/core/time.h"
#include "player/ease.h"
#include "ui/kit/ui_pop.h"

namespace {

// A full change takes 1/8 of a second.
constexpr float ChangePerSecond = 8;
constexpr float HighlightAlpha = 0.06f;

}  // namespace

UiHover& UiHover::On(UiRect& element, float scale, Graphic* tint) {
  UiHover& hover = element.Owner().Add<UiHover>();
  hover.target = element;
  hover.scale = scale;
  hover.tint = tint;
  return hover;
}

void UiHover::OnUpdate() {
  k = MoveTowards(k, over ? 1 : 0, ChangePerSecond * Time::UnscaledDelta());
  Apply();
}

// Snaps to the resting look, so an element that was hidden while hovered does not come back
// swollen.
void UiHover::OnDisable() {
  over = false;
  k = 0;
  Apply();
}

void UiHover::Apply() {
  // Multiplies the pop in here, because `UiPop` leaves the scale alone on an element that has a
  // hover.
  if (target) target->SetScale(Lerp(1.0f, scale, Ease::OutQuad(k)) * (1 + UiPop::Get(*target)));
  if (highlight) highlight->color = Colors::White.WithAlpha(HighlightAlpha * k);
  if (tint) tint->color = Lerp(Colors::White, tintColor, k);
}
