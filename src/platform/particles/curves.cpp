/*
 * Evaluates curves and gradients by finding the two keys around a time and blending between them.
 */
#include "platform/particles/curves.h"

#include <algorithm>

#include "platform/core/random.h"

namespace {

/// The two keys that a time lies between, and how far. Beyond the ends both are the nearest key.
template <class Key>
struct Between {
  // Needs at least one key, in order of time; the callers check for none.
  Between(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    from = next == keys.begin() ? *next : next[-1];
    to = next == keys.end() ? from : *next;
    t = InverseLerp(from.time, to.time, time);
  }

  Key from;
  Key to;
  float t;
};

}  // namespace

float Spread::Draw() const { return min == max ? min : Random::Range(min, max); }

Curve Curve::Linear(float from, float to) {
  const float slope = to - from;
  return {{{0, from, slope, slope}, {1, to, slope, slope}}};
}

float Curve::At(float time) const {
  if (keys.empty()) return 1;
  const auto [from, to, t] = Between(keys, time);
  // Smooth step alone would be flat at both keys; this adds their slopes and is zero at the keys
  // themselves. For a line from 0 to 1 at t = 0.25, the smooth step gives 0.15625 and the bend
  // 0.09375, together 0.25.
  const float bend = (from.outSlope * (1 - t) - to.inSlope * t) * t * (1 - t) * (to.time - from.time);
  return Lerp(from.value, to.value, SmoothStep(t)) + bend;
}

Color Gradient::At(float time) const {
  Color color;
  if (!colors.empty()) {
    const auto [from, to, t] = Between(colors, time);
    color = Lerp(from.color, to.color, t);
  }
  if (alphas.empty()) return color.WithAlpha(1);
  const auto [from, to, t] = Between(alphas, time);
  return color.WithAlpha(Lerp(from.alpha, to.alpha, t));
}
