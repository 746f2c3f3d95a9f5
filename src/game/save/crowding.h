#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/core/math.h"

/// Lets no more than so many things into each cell of space, nor into each block of two cells by two by two. A run
/// never packs more in, since things cannot lie inside each other, and where a save does, each would push against
/// every other one. The blocks keep a crowd from merely spreading over neighbouring cells.
class Crowding {
 public:
  Crowding(float cellSize, int mostInACell, int mostInABlock)
      : cellSize(cellSize), mostInACell(mostInACell), mostInABlock(mostInABlock) {}

  /// False when the place's cell or block is full. A thing that is kept out counts against neither.
  bool Admit(Vec3 place);

 private:
  float cellSize;
  int mostInACell;
  int mostInABlock;
  std::unordered_map<std::int64_t, int> inCells;
  std::unordered_map<std::int64_t, int> inBlocks;
};
