#pragma once

#include <vector>

#include "platform/core/color.h"

/// A number drawn evenly between two ends; one number means no chance.
struct Spread {
  Spread(float value = 0) : min(value), max(value) {}
  Spread(float low, float high) : min(low), max(high) {}

  float Draw() const;

  float min;
  float max;
};

/// A smooth curve through keys in order of time. Without keys it is 1.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
  };

  /// A straight line over the times 0 to 1.
  static Curve Linear(float from, float to);

  float At(float time) const;

  std::vector<Key> keys;
};

/// Colour and alpha blended between keys of their own. Without keys it is opaque white.
struct Gradient {
  struct ColorKey {
    float time = 0;
    Color color;
  };
  struct AlphaKey {
    float time = 0;
    float alpha = 1;
  };

  Color At(float time) const;

  std::vector<ColorKey> colors;
  std::vector<AlphaKey> alphas;
};
