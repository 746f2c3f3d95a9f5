#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/texture.h"

/// The world as the player knows it, seen from above: what is dug, and which rooms have been entered.
class MapPlan {
 public:
  /// The plan reaches this far from the cell's centre each way.
  static constexpr int Half = 30;
  static constexpr int PxPerMetre = 16;
  static constexpr int Size = 2 * Half * PxPerMetre;

  /// Surveys the walls as they stand.
  explicit MapPlan(float halfOfCell);

  /// How far the cell and the digging reach from the centre, along x or z.
  float Extent() const { return extent; }
  /// Within a square around the point.
  bool DugNear(Vec3 point, float metres) const;
  /// The square that reaches `view` metres from the centre, in pencil on nothing, with north up.
  Bitmap Draw(int view) const;

 private:
  enum class Cell : std::uint8_t { Rock, Dug, Room, Cell };

  Cell At(int column, int row) const { return cells[row * Size + column]; }
  Color32 Ink(int column, int row) const;
  bool BordersRock(int column, int row) const;

  float cellHalf;
  float extent;
  std::vector<Cell> cells;
};
