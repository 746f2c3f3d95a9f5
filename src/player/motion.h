#pragma once

#include <cmath>

#include "platform/core/math.h"
#include "platform/core/time.h"

/// A sine of game time, at this many radians a second. It stays smooth however long the game has run.
inline float Wave(double rate, double phase = 0) { return static_cast<float>(std::sin(rate * Time::Now() + phase)); }

/// Game time as a coordinate for `Perlin`, passing this many bumps a second. It wraps before a float grows coarse.
inline float NoiseTime(double rate) { return static_cast<float>(std::fmod(rate * Time::Now(), 4096)); }

inline Vec3 Limited(Vec3 v, float maxLength) {
  const float length = Length(v);
  return length > maxLength ? v * (maxLength / length) : v;
}

inline Vec3 Horizontal(Vec3 v) { return {v.x, 0, v.z}; }
inline float Largest(Vec3 v) { return std::fmax(v.x, std::fmax(v.y, v.z)); }
