#include "game/save/crowding.h"

bool Crowding::Admit(Vec3 place) {
  constexpr std::int64_t Bits = 21;
  constexpr std::int64_t Mask = (std::int64_t{1} << Bits) - 1;
  const IVec3 cell = glm::floor(place / cellSize);
  const std::int64_t key = (cell.x & Mask) << (2 * Bits) | (cell.y & Mask) << Bits | (cell.z & Mask);
  return ++admitted[key] <= most;
}
