/*
 * Runs the button's action and fades its graphic towards the tint of its state, which is worked
 * out anew at each late update.
 */
#include "platform/canvas/button.h"

#include "platform/core/time.h"

void Button::Click() {
  if (onClick && Usable()) onClick();
}

Button& Button::Tinting(Graphic& graphic, const ButtonTint& look) {
  tint = look;
  target = &graphic;
  if (Running()) ShowState(true);
  return *this;
}

void Button::OnDisable() {
  held = pointerInside = false;
  if (Selected()) Select(nullptr);
  // No late update follows to finish a fade, so the normal tint is set outright.
  if (tint && target) target->tint = fadeFrom = fadeTo = tint->normal;
  faded = 1;
}

Color Button::StateTint() const {
  if (!Usable()) return tint->disabled;
  if (held) return tint->pressed;
  if (Selected()) return tint->selected;
  if (pointerInside) return tint->highlighted;
  return tint->normal;
}

void Button::ShowState(bool atOnce) {
  if (!tint || !target) return;
  if (const Color wanted = StateTint(); wanted != fadeTo) {
    // Starting from the tint on show avoids a jump when the state changes in mid-fade.
    fadeFrom = target->tint;
    fadeTo = wanted;
    faded = 0;
  }
  faded = atOnce || tint->fade <= 0 ? 1 : Clamp01(faded + Time::UnscaledDelta() / tint->fade);
  target->tint = faded < 1 ? Lerp(fadeFrom, fadeTo, faded) : fadeTo;
}
