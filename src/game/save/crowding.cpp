/*
 * Counts what was let in per cell and per block in two hash maps, and raises neither count until
 * both limits have been tested.
 */
#include "game/save/crowding.h"

namespace {

std::int64_t KeyOf(IVec3 cell) {
  constexpr std::int64_t Bits = 21;
  constexpr std::int64_t Mask = (std::int64_t{1} << Bits) - 1;
  // A negative index wraps within its 21 bits: -1 becomes 2,097,151.
  return (cell.x & Mask) << (2 * Bits) | (cell.y & Mask) << Bits | (cell.z & Mask);
}

}  // namespace

bool Crowding::Admit(Vec3 place) {
  const IVec3 cell = glm::floor(place / cellSize);
  int& inCell = inCells[KeyOf(cell)];
  // Floored halves, for negative cells too.
  int& inBlock = inBlocks[KeyOf(cell >> 1)];
  if (inCell >= mostInACell || inBlock >= mostInABlock) return false;
  ++inCell;
  ++inBlock;
  return true;
}
