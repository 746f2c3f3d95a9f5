/*
 * Copies the solidity of a chunk and the layer around it out of the grid as rows of bits, then
 * covers the chunk's own cells with boxes. The covering is greedy: each box clears its cells from
 * a working copy, so no two boxes overlap and a row is done when it reaches zero.
 */
#include "rock/walls/chunk_cells.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int Size = ChunkCells::Size;

/// The solid cells that no box has taken yet, by z and y.
using OpenCells = std::array<std::array<std::uint16_t, Size>, Size>;

/// Grows a box from the row's first open cell, along x, then y, then z.
Bounds TakeBox(OpenCells& open, int y, int z) {
  // For a row of 0b01101100, x is 2, width is 2 and run is 0b1100; bits 5 and 6 wait for a later
  // box.
  const int x = std::countr_zero(open[z][y]);
  const int width = std::countr_one(static_cast<unsigned>(open[z][y] >> x));
  const auto run = static_cast<std::uint16_t>(((1u << width) - 1) << x);
  const auto holdsRun = [run](std::uint16_t row) { return (row & run) == run; };

  int endY = y + 1;
  while (endY < Size && holdsRun(open[z][endY])) ++endY;
  int endZ = z + 1;
  while (endZ < Size && std::all_of(open[endZ].begin() + y, open[endZ].begin() + endY, holdsRun)) ++endZ;

  for (int takenZ = z; takenZ < endZ; ++takenZ) {
    // Each row in the box holds the whole run, so the xor can only clear bits.
    for (int takenY = y; takenY < endY; ++takenY) open[takenZ][takenY] ^= run;
  }
  return {Vec3(x, y, z) * VoxelWall::VoxelSize, Vec3(x + width, endY, endZ) * VoxelWall::VoxelSize};
}

}  // namespace

ChunkCells::ChunkCells(const VoxelGrid& grid, IVec3 origin) {
  for (int z = -1; z <= Size; ++z) {
    // Bit 0 stands for x = -1, so the chunk's own cells begin at bit 1.
    for (int y = -1; y <= Size; ++y) rows[z + 1][y + 1] = grid.SolidRow(origin + IVec3(-1, y, z), Size + 2);
  }
}

std::vector<Bounds> ChunkCells::MergedBoxes() const {
  OpenCells open;
  for (int z = 0; z < Size; ++z) {
    for (int y = 0; y < Size; ++y) open[z][y] = Row(y, z);
  }

  std::vector<Bounds> boxes;
  for (int z = 0; z < Size; ++z) {
    for (int y = 0; y < Size; ++y) {
      while (open[z][y] != 0) boxes.push_back(TakeBox(open, y, z));
    }
  }
  return boxes;
}
