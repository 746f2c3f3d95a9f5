#pragma once

#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

class RigidBody;
class VoxelWall;
struct Rect;
struct WallCell;

/// A decal that belongs to the rock under it: one piece for each cell, which comes away when that cell breaks.
class ScratchedIn final : public Component {
 public:
  /// Lays the decal centred on `pos`, with `rot`'s forward axis pointing out of the wall.
  static void Cut(MaterialPtr material, Vec3 pos, Quat rot, Vec2 size, Node* parent, std::string name);

  void OnUpdate() override;
  void OnDestroy() override;

 private:
  struct Sheet;

  struct Piece {
    Ref<VoxelWall> wall;
    IVec3 voxel;
    Ref<Node> node;
    /// From the cell's centre.
    Vec3 offset;
    Vec3 fall = {};
    /// The cube that it rides on.
    Ref<RigidBody> on = {};
    /// The game time at which it goes, once it is loose and not riding.
    double until = -1;
  };

  /// Cuts upwards from the column's left edge, and returns its right edge.
  float CutColumn(const Sheet& sheet, float left);
  void Add(const Sheet& sheet, const WallCell& cell, const Rect& area);
  void CheckCells();
  void Fall(Piece piece);
  /// False when its time is up.
  bool Move(Piece& piece);
  static void Drop(const Piece& piece);

  MaterialPtr mat;
  /// Still on the wall.
  std::vector<Piece> set;
  std::vector<Piece> loose;
  double next = 0;
  bool checkedOnce = false;
};
