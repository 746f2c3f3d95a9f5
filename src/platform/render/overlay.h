#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/bounds.h"
#include "platform/render/material.h"

/// Flat triangles drawn over the scene in the order given, alpha-blended, unculled and without depth.
struct Overlay {
  struct Vertex {
    /// Pixels from the screen's bottom left.
    Vec2 position;
    Vec2 uv0;
    Vec4 uv1;
    Color32 color;
  };

  struct Batch {
    const Material* material = nullptr;
    /// Takes the place of the material's "_BaseMap"; null is plain white.
    const Texture* texture = nullptr;
    /// In pixels.
    std::optional<Rect> clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
};
