#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"

/// The cells from `min` to `max`, both included.
struct CellBox {
  IVec3 min;
  IVec3 max;

  bool Contains(IVec3 v) const {
    return v.x >= min.x && v.y >= min.y && v.z >= min.z && v.x <= max.x && v.y <= max.y && v.z <= max.z;
  }

  /// Calls `visit(cell)` with x running fastest, then y, then z.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (int z = min.z; z <= max.z; ++z) {
      for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) visit(IVec3(x, y, z));
      }
    }
  }
};

/// The steps to a cell's six face neighbours: +x, -x, +y, -y, +z, -z.
inline const std::array<IVec3, 6> Dirs{{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};

/// The tier and hit points of every cell of a wall.
///
/// A world has over five million cells, and nearly all are either intact or gone. So a cell is one byte, from which its
/// hit points follow, and only the few that are cracked or were given unusual ones have an entry in a map.
class VoxelGrid {
 public:
  /// Without cells: everything lies outside it.
  VoxelGrid() = default;
  /// Intact cells of these tiers, in index order.
  VoxelGrid(IVec3 extent, std::vector<std::uint8_t> tiers) : size(extent), cells(std::move(tiers)) {}

  IVec3 Size() const { return size; }
  bool Contains(IVec3 v) const { return CellBox{IVec3(0), size - 1}.Contains(v); }
  CellBox Clipped(CellBox box) const { return {glm::max(box.min, 0), glm::min(box.max, size - 1)}; }
  int Index(IVec3 v) const { return v.x + size.x * (v.y + size.y * v.z); }
  /// False outside the grid.
  bool Solid(IVec3 v) const { return Contains(v) && (cells[Index(v)] & Empty) == 0; }
  /// Bit i tells whether the cell i steps along x from `first` is solid. At most 32 cells, which may lie anywhere.
  std::uint32_t SolidRow(IVec3 first, int count) const;

  // The cells of these must lie inside the grid.
  int Tier(IVec3 v) const { return cells[Index(v)] & TierBits; }
  float Hp(IVec3 v) const { return StrengthOf(Index(v)).hp; }
  float MaxHp(IVec3 v) const { return StrengthOf(Index(v)).maxHp; }
  /// The share of its hit points that a solid cell has left.
  float Health(IVec3 v) const;
  void SetHp(IVec3 v, float hp);
  /// Makes an intact cell of that strength, or an empty one without any.
  void Set(IVec3 v, int tier, float hp);

 private:
  struct Strength {
    float hp;
    float maxHp;
  };

  // A cell's byte holds its tier in the low four bits and three flags. Every read relies on `Store` keeping these true:
  // - `Empty` is set exactly when the cell has no hit points (0 or less), unusual or not, so that the solid tests never
  //   look in the map;
  // - `Unusual` is set exactly when `unusual` has an entry for the cell, and then that entry is its strength;
  // - otherwise the byte implies the strength: the maximum is the tier's from the layer table, or 0 when `Hollow`, and
  //   the hit points are the maximum, or 0 when `Empty`.
  // A byte of a bare tier is thus an intact cell of that tier.
  static constexpr std::uint8_t TierBits = 0x0F;
  /// No hit points to come back to.
  static constexpr std::uint8_t Hollow = 0x20;
  static constexpr std::uint8_t Unusual = 0x40;
  static constexpr std::uint8_t Empty = 0x80;

  Strength StrengthOf(int index) const;
  void Store(int index, int tier, Strength strength);

  IVec3 size;
  std::vector<std::uint8_t> cells;
  std::unordered_map<int, Strength> unusual;
};
