/*
 * Packs a cell into one byte of tier and flags, and keeps its hit points in a side map only where
 * the byte does not already imply them. `Set` and `SetHp` both write through `Store`, which keeps
 * byte and map in step for `StrengthOf` to read.
 */
#include "rock/walls/voxel_grid.h"

#include <algorithm>

#include "rock/walls/rock_layers.h"

std::uint32_t VoxelGrid::SolidRow(IVec3 first, int count) const {
  if (first.y < 0 || first.y >= size.y || first.z < 0 || first.z >= size.z) return 0;
  const std::uint8_t* row = &cells[Index({0, first.y, first.z})];
  const int end = std::min(first.x + count, size.x);
  std::uint32_t bits = 0;
  // With `first.x` at -1, cell 0 lands in bit 1. Places outside the grid stay 0 and so count as
  // open.
  for (int x = std::max(first.x, 0); x < end; ++x) bits |= ((row[x] & Empty) == 0 ? 1u : 0u) << (x - first.x);
  return bits;
}

float VoxelGrid::Health(IVec3 v) const {
  const Strength strength = StrengthOf(Index(v));
  return Clamp01(strength.hp / strength.maxHp);
}

void VoxelGrid::SetHp(IVec3 v, float hp) { Store(Index(v), Tier(v), {hp, MaxHp(v)}); }

void VoxelGrid::Set(IVec3 v, int tier, float hp) {
  Store(Index(v), std::clamp(tier, 0, RockLayers::Bedrock), {hp, hp});
}

VoxelGrid::Strength VoxelGrid::StrengthOf(int index) const {
  const std::uint8_t cell = cells[index];
  if (cell & Unusual) return unusual.at(index);
  const float maxHp = cell & Hollow ? 0 : RockLayers::Layers[cell & TierBits].hp;
  return {cell & Empty ? 0 : maxHp, maxHp};
}

void VoxelGrid::Store(int index, int tier, Strength strength) {
  std::uint8_t& cell = cells[index];
  // The old entry has to go first, since `emplace` would not overwrite it.
  if (cell & Unusual) unusual.erase(index);
  cell = static_cast<std::uint8_t>(tier | (strength.hp > 0 ? 0 : Empty) | (strength.maxHp == 0 ? Hollow : 0));

  // Granite at 95 of 95 is implied by its tier and needs no entry; at 40 of 95 it gets one.
  const Strength implied = StrengthOf(index);
  if (implied.hp == strength.hp && implied.maxHp == strength.maxHp) return;
  cell |= Unusual;
  unusual.emplace(index, strength);
}
