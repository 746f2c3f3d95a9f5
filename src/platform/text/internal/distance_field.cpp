#include "platform/text/internal/distance_field.h"

#include <algorithm>

namespace {

constexpr float Far = 1e9f;

/// Turns a grid of squared starting distances into the least squared distance over all cells, by Felzenszwalb and
/// Huttenlocher's lower envelope of parabolas: once along the columns and once along the rows.
class DistanceTransform {
 public:
  explicit DistanceTransform(IVec2 gridSize) : size(gridSize), envelope(std::max(size.x, size.y)) {}

  void Apply(std::vector<float>& grid) {
    for (int x = 0; x < size.x; ++x) Sweep(grid.data() + x, size.y, size.x);
    for (int y = 0; y < size.y; ++y) Sweep(grid.data() + static_cast<std::ptrdiff_t>(y) * size.x, size.x, 1);
  }

 private:
  struct Parabola {
    float apex, height;
    /// From where on it is the lowest.
    float from;
  };

  static float Crossing(const Parabola& a, const Parabola& b) {
    return (b.height - a.height + b.apex * b.apex - a.apex * a.apex) / (2 * (b.apex - a.apex));
  }

  void Sweep(float* cells, int count, std::ptrdiff_t stride) {
    int top = -1;
    for (int i = 0; i < count; ++i) {
      Parabola next{static_cast<float>(i), cells[i * stride], -Far};
      if (next.height >= Far) continue;
      while (top >= 0 && (next.from = Crossing(envelope[top], next)) <= envelope[top].from) --top;
      envelope[++top] = next;
    }
    if (top < 0) return;

    for (int i = 0, lowest = 0; i < count; ++i) {
      while (lowest < top && envelope[lowest + 1].from < static_cast<float>(i)) ++lowest;
      const float across = static_cast<float>(i) - envelope[lowest].apex;
      cells[i * stride] = envelope[lowest].height + across * across;
    }
  }

  IVec2 size;
  std::vector<Parabola> envelope;
};

/// A pixel that the edge runs through starts as far from it as its coverage is from a half.
float StartingDistance(int coverage) {
  const float gap = std::max(0.5f - static_cast<float>(coverage) / 255, 0.0f);
  return coverage == 0 ? Far : gap * gap;
}

}  // namespace

std::vector<std::uint8_t> HalfSizeDistanceField(std::span<const std::uint8_t> coverage, IVec2 size, float spread) {
  std::vector<float> toInside(coverage.size());
  std::vector<float> toOutside(coverage.size());
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    toInside[i] = StartingDistance(coverage[i]);
    toOutside[i] = StartingDistance(255 - coverage[i]);
  }
  DistanceTransform transform(size);
  transform.Apply(toInside);
  transform.Apply(toOutside);

  const auto depth = [&](int i) { return std::sqrt(toOutside[i]) - std::sqrt(toInside[i]); };
  std::vector<std::uint8_t> field;
  field.reserve(coverage.size() / 4);
  for (int y = 0; y < size.y; y += 2) {
    for (int x = 0; x < size.x; x += 2) {
      const int i = y * size.x + x;
      const float pixels = (depth(i) + depth(i + 1) + depth(i + size.x) + depth(i + size.x + 1)) / 4;
      field.push_back(static_cast<std::uint8_t>(RoundToInt(255 * InverseLerp(-spread, spread, pixels / 2))));
    }
  }
  return field;
}
