/*
 * Runs a short swell in unscaled time, adding the widget on an element's first pop and rewinding
 * it on later ones. An element with a `UiHover` gets its scale from there, through `Get`.
 */
#include "ui/kit/ui_pop.h"

#include "platform/core/time.h"
#include "ui/kit/ui_hover.h"

namespace {

constexpr float PopSeconds = 0.28f;

}  // namespace

void UiPop::Play(UiRect& element, float amount) {
  UiPop* pop = element.Owner().Get<UiPop>();
  if (!pop) pop = &element.Owner().Add<UiPop>();
  pop->t = 0;
  pop->amount = amount;
}

float UiPop::Get(const UiRect& element) {
  const UiPop* pop = element.Owner().Get<UiPop>();
  return pop ? pop->Swell() : 0;
}

void UiPop::OnUpdate() {
  if (t >= 1) return;
  t = MoveTowards(t, 1, Time::UnscaledDelta() / PopSeconds);
  // Writing the scale here as well would overwrite the hover's own.
  if (!Owner().Get<UiHover>()) Box().SetScale(1 + Swell());
}

// Zero at both ends, so a pop starts and stops without a jump. Halfway, an amount of 0.12 gives
// 0.5 × 1 × 0.12 = 0.06.
float UiPop::Swell() const { return (1 - t) * std::sin(Pi * t) * amount; }
