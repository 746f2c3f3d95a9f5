#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/core/math.h"

/// Lets no more than so many things into each cell of space. A run never packs more in, since things cannot lie inside
/// each other, and where a save does, each would push against every other one.
class Crowding {
 public:
  Crowding(float cellSize, int most) : cellSize(cellSize), most(most) {}

  /// False when the place's cell is full.
  bool Admit(Vec3 place);

 private:
  float cellSize;
  int most;
  std::unordered_map<std::int64_t, int> admitted;
};
