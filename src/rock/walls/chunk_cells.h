#pragma once

#include "platform/core/bounds.h"
#include "rock/walls/voxel_wall.h"

/// Which cells of a chunk and of the layer around it are solid, as one word for each row along x. Coordinates count
/// from the chunk's first cell, and so run from -1 to 16.
class ChunkCells {
 public:
  static constexpr int Size = VoxelWall::ChunkSize;

  ChunkCells(const VoxelGrid& grid, IVec3 origin);

  bool Solid(IVec3 local) const { return (rows[local.z + 1][local.y + 1] >> (local.x + 1) & 1) != 0; }
  /// Bit x tells whether the cell (x, y, z) + step is solid, for the chunk's own x.
  std::uint16_t Row(int y, int z, IVec3 step = IVec3(0)) const {
    return static_cast<std::uint16_t>(rows[z + step.z + 1][y + step.y + 1] >> (step.x + 1));
  }

  /// Few boxes that together fill exactly the chunk's solid cells, in metres from its corner.
  std::vector<Bounds> MergedBoxes() const;

 private:
  std::array<std::array<std::uint32_t, Size + 2>, Size + 2> rows;
};
