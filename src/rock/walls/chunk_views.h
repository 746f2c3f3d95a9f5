#pragma once

#include <span>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "rock/walls/voxel_wall.h"

class BoxSetCollider;

struct VoxelWall::ChunkView {
  /// The chunk's first cell.
  IVec3 origin;
  MeshPtr mesh;
  BoxSetCollider* collider;
  bool dirty = false;
};

/// The child nodes that draw a wall's chunks and collide for them. A collider follows an edit at once; a mesh is made
/// only when it is next seen, which for most of the rock is never.
class ChunkViews {
 public:
  ChunkViews(VoxelWall& owner, const std::vector<MaterialPtr>& materials);

  /// Takes the nodes out of the scene.
  void Destroy();
  /// Chunk coordinates outside the wall are ignored.
  void MarkDirty(CellBox chunks);
  void FlushDirty();

 private:
  using View = VoxelWall::ChunkView;

  void Rebuild(View& view, std::span<const Bounds> boxes);

  VoxelWall& wall;
  IVec3 chunkCount;
  /// With x running fastest.
  std::vector<View> views;
  std::vector<View*> dirty;
};
