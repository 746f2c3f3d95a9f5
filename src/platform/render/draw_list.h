#pragma once

#include <span>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

/// Copies of a mesh in one material. What it points at must last until the frame is drawn.
struct DrawItem {
  static constexpr int WholeMesh = -1;

  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  int submesh = WholeMesh;
  std::span<const Mat4> transforms;
  /// In the world, around all the copies.
  Bounds bounds;
  /// With several copies: changes whenever their transforms do.
  std::uint64_t version = 0;
  bool castsShadows = true;
  bool receivesShadows = true;
};

/// Everything that a frame might show, in sight or not.
class DrawList {
 public:
  /// Leaves out an item that has nothing to be drawn with.
  void Add(const DrawItem& item) {
    if (item.material && item.material->GetShader() && !item.transforms.empty()) items.push_back(item);
  }

  Vec3 cameraPosition;
  Quat cameraRotation;
  std::vector<DrawItem> items;
};
