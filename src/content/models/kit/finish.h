#pragma once

#include "platform/core/color.h"

/// What a surface is made of. All of it is kept in the vertices, so one material draws any number of finishes.
struct Finish {
  Color color;
  float smoothness = 0.2f;
  float metallic = 0;
  /// 0..1: how far edges are chipped through to bare metal.
  float chips = 0;
  /// 0..1: blotches of dirt, thickest in crevices.
  float grime = 0.3f;
  /// Light of its own, as a multiple of its colour.
  float glow = 0;
  /// 0..1: a fine, matte speckle, as of cloth, bone or cast iron.
  float grain = 0;
};

namespace Finishes {

constexpr Finish Paint(Color color) { return {.color = color, .smoothness = 0.5f, .chips = 0.6f, .grime = 0.45f}; }
constexpr Finish Metal(Color color) { return {.color = color, .smoothness = 0.6f, .metallic = 0.85f, .grime = 0.4f}; }
constexpr Finish Plastic(Color color) { return {.color = color, .smoothness = 0.55f, .grime = 0.25f}; }
constexpr Finish Matte(Color color) { return {.color = color, .smoothness = 0.1f, .grime = 0.4f, .grain = 0.6f}; }
constexpr Finish Glowing(Color color, float glow = 1) {
  return {.color = color, .smoothness = 0.7f, .grime = 0, .glow = glow};
}

inline constexpr Finish Steel = Metal(Color::Hex(0xb4bac0));
inline constexpr Finish Brass = Metal(Color::Hex(0xd9ab52));
inline constexpr Finish Copper = Metal(Color::Hex(0xd08050));
inline constexpr Finish Iron{
    .color = Color::Hex(0x4c5057), .smoothness = 0.45f, .metallic = 0.5f, .chips = 0.5f, .grime = 0.4f, .grain = 0.3f};
inline constexpr Finish Rubber{.color = Color::Hex(0x2b2b2e), .smoothness = 0.35f, .grain = 0.3f};

}  // namespace Finishes
