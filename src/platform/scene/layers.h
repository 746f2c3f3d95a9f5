#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// A set of the 32 layers that nodes lie on, one bit for each.
using LayerBits = std::uint32_t;

inline constexpr LayerBits AllLayers = ~0u;

template <class... Layer>
constexpr LayerBits LayersOf(Layer... layers) {
  return (0u | ... | (1u << layers));
}

constexpr bool HasLayer(LayerBits set, int layer) { return (set & LayersOf(layer)) != 0; }

namespace LayerNames {

void Set(int layer, std::string_view name);
std::optional<int> Find(std::string_view name);

}  // namespace LayerNames
