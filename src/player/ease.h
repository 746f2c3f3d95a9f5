#pragma once

/// Curves from 0 at t = 0 to 1 at t = 1. None of them clamps t.
namespace Ease {

constexpr float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }
constexpr float OutCubic(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

/// Makes `OutBack` peak a tenth above 1.
inline constexpr float SlightOvershoot = 1.70158f;

/// Swings past 1 before it settles; `overshoot` says how far.
constexpr float OutBack(float t, float overshoot) {
  const float u = t - 1;
  return u * u * ((overshoot + 1) * u + overshoot) + 1;
}

}  // namespace Ease
