/*
 * Converts sRGB colours to linear light or to bytes, leaving alpha linear in both.
 */
#include "platform/core/color.h"

float SrgbToLinear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

Vec4 Color::Linear() const { return {SrgbToLinear(r), SrgbToLinear(g), SrgbToLinear(b), a}; }

Color32 Color32::From(Color color) {
  // Clamping comes first so that a glowing 1.5 becomes 255 instead of overflowing the byte.
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}
