#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

class VoxelWall;

/// Outlines the cells that the next punch would strike: a wire cube around each, and, where debris or a lip of rock
/// hides them, their exposed faces as flat squares.
class AimHighlight final : public Component {
 public:
  /// The outline of either the aimed cell or the ring around it, in world space.
  struct Layer {
    MaterialPtr wireMaterial;
    MaterialPtr throughMaterial = {};
    MeshPtr wires = Mesh::From();
    MeshPtr through = Mesh::From();
  };

  AimHighlight(MaterialPtr whiteMaterial, MaterialPtr centerMaterial);

  /// Cheap to call every frame: unless forced, it rebuilds only when the aim or the eye has moved.
  void Show(VoxelWall& wall, IVec3 center, Vec3 normal, bool force);
  void Hide() { visible = false; }
  /// The rock has changed.
  void Invalidate() { lastWall = nullptr; }

  const Layer& Ring() const { return ring; }
  const Layer& Center() const { return aimed; }

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  void Rebuild();

  Layer ring;
  Layer aimed;
  bool visible = false;
  Ref<VoxelWall> lastWall;
  IVec3 lastCenter;
  Vec3 lastNormal;
  Vec3 lastEye;
};
