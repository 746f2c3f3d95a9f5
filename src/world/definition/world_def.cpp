/*
 * Turns a wall's profile into rows of cells for each tier of rock, finds notes by id, and gives
 * points in line with a door.
 */
#include "world/definition/world_def.h"

#include <algorithm>

namespace {

constexpr int ProfiledTiers = 7;
/// A wall's depth in cells, less its skin of steel.
constexpr int RockRows = 215;
constexpr int MinObsidianRows = 3;

int RowsOf(const LayerProfile& profile, std::size_t layer) {
  // A profile may be short: a layer that it lacks gets no rows, not even the fixed ones of the
  // first two.
  if (layer >= profile.size()) return 0;
  if (layer < 2) return WorldDef::SoftVoxels;
  const int rows = RoundToInt(static_cast<float>(profile[layer]) * WorldDef::LayerStretch);
  return layer < 4 && rows > 0 ? rows + WorldDef::SoftExtra : rows;
}

}  // namespace

Vec3 DoorPlacement::PointAt(float distance) const {
  return WallSpot{at.side, at.along, 0, distance - WallSpot::FaceDistance}.World();
}

std::vector<int> WorldDef::Thickness(Side side) const {
  const LayerProfile profile = layers[static_cast<std::size_t>(side)].value_or(LayerProfile{3, 3, 5, 6, 7, 8, 8});
  std::vector<int> rows{0};
  int sum = 0;
  // The default profile gives 10, 10, 32, 36, 28, 32 and 32 rows, 180 in all, which leaves 35 for
  // the last tier.
  for (int layer = 0; layer < ProfiledTiers; ++layer) sum += rows.emplace_back(RowsOf(profile, layer));
  rows.push_back(std::max(RockRows - sum, MinObsidianRows));
  return rows;
}

const NoteDef* WorldDef::Note(std::string_view noteId) const {
  const auto found = std::ranges::find(notes, noteId, &NoteDef::id);
  return found == notes.end() ? nullptr : &*found;
}
