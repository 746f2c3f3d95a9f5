#include "platform/render/internal/mipmaps.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// Linear light in whole steps, so that four texels sum without rounding, and fine enough that even the darkest sRGB
/// values come back as they were.
constexpr int LinearSteps = 16383;

const std::array<std::uint16_t, 256>& Decoded() {
  static const std::array<std::uint16_t, 256> table = [] {
    std::array<std::uint16_t, 256> linear{};
    for (int value = 0; value < 256; ++value) {
      linear[value] =
          static_cast<std::uint16_t>(RoundToInt(SrgbToLinear(static_cast<float>(value) / 255) * LinearSteps));
    }
    return linear;
  }();
  return table;
}

const std::array<std::uint8_t, LinearSteps + 1>& Encoded() {
  static const std::array<std::uint8_t, LinearSteps + 1> table = [] {
    std::array<std::uint8_t, LinearSteps + 1> srgb{};
    for (int step = 0; step <= LinearSteps; ++step) {
      const float value = static_cast<float>(step) / LinearSteps;
      const float encoded = value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
      srgb[step] = static_cast<std::uint8_t>(RoundToInt(encoded * 255));
    }
    return srgb;
  }();
  return table;
}

/// The mean of four texels, rounded.
std::uint8_t Mean(int a, int b, int c, int d) { return static_cast<std::uint8_t>((a + b + c + d + 2) / 4); }

}  // namespace

IVec2 HalfSize(IVec2 size) { return glm::max(size / 2, 1); }

std::vector<Color32> HalfSize(const std::vector<Color32>& colors, IVec2 size) {
  const IVec2 half = HalfSize(size);
  const std::array<std::uint16_t, 256>& linear = Decoded();
  const std::array<std::uint8_t, LinearSteps + 1>& srgb = Encoded();
  const auto mean = [&](std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    return srgb[(linear[a] + linear[b] + linear[c] + linear[d] + 2) / 4];
  };
  std::vector<Color32> smaller(static_cast<std::size_t>(half.x) * half.y);
  for (int y = 0; y < half.y; ++y) {
    // A side of one texel has nothing to pair with, and an odd side drops its last row or column.
    const Color32* low = &colors[static_cast<std::size_t>(std::min(2 * y, size.y - 1)) * size.x];
    const Color32* high = &colors[static_cast<std::size_t>(std::min(2 * y + 1, size.y - 1)) * size.x];
    Color32* out = &smaller[static_cast<std::size_t>(y) * half.x];
    for (int x = 0; x < half.x; ++x) {
      const int left = std::min(2 * x, size.x - 1);
      const int right = std::min(2 * x + 1, size.x - 1);
      const Color32 a = low[left], b = low[right], c = high[left], d = high[right];
      out[x] = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b), Mean(a.a, b.a, c.a, d.a)};
    }
  }
  return smaller;
}
