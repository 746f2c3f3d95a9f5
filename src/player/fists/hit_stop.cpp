/*
 * Slows the game's clock in stages: `Begin` drops it at once, and `Tick` later raises it to slow
 * motion or to full speed.
 */
#include "player/fists/hit_stop.h"

#include "platform/core/time.h"

namespace {

constexpr float StopScale = 0.05f;
constexpr float SlowScale = 0.45f;

void SetScaleUnlessPaused(float scale) {
  if (Time::Scale() != 0) Time::SetScale(scale);
}

}  // namespace

void HitStop::Begin(float seconds) {
  SetScaleUnlessPaused(StopScale);
  stopUntil = Time::UnscaledNow() + seconds;
}

void HitStop::SlowFor(float seconds) { slowUntil = Time::UnscaledNow() + seconds; }

void HitStop::Tick() {
  const double now = Time::UnscaledNow();
  if (stopUntil) {
    if (now < *stopUntil) return;
    stopUntil.reset();
    SetScaleUnlessPaused(slowUntil && now < *slowUntil ? SlowScale : 1);
  } else if (slowUntil && now >= *slowUntil) {
    slowUntil.reset();
    SetScaleUnlessPaused(1);
  }
}
