#pragma once

#include "platform/core/color.h"

/// Multiplies a colour, from the bottom of what is drawn to its top.
struct VerticalGradient {
  Color top;
  Color bottom;

  /// At a height of 0..1.
  constexpr Color At(float height) const { return Lerp(bottom, top, height); }

  bool operator==(const VerticalGradient&) const = default;
};
