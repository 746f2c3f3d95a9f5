/*
 * Turns a kind of treasure into a node with a fitted model and a Valuable, either sunk in a wall
 * or lying loose. The model comes first on both paths, because its fitted size is what the
 * Valuable is given and, for a buried one, what decides the pocket.
 */
#include "world/building/treasures.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/services/loc.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "player/treasure/valuable.h"
#include "rock/walls/voxel_wall.h"
#include "world/dressing/automation.h"

namespace {

/// Puts the kind's model on the node and returns its size.
Vec3 AddModel(const Treasures::Kind& kind, Node& node) {
  constexpr int Width = 0;
  if (!Automation::CanFit(kind.model, Width)) return Vec3(0);
  return Automation::Fit(*kind.model, kind.material, node, kind.size, Width, Automation::Base, 0).size;
}

Valuable& AddValuable(const Treasures::Kind& kind, Node& node) {
  auto& treasure = node.Add<Valuable>();
  treasure.title = kind.title;
  treasure.value = kind.value;
  return treasure;
}

/// In the spot's own cells: one more than the model needs on each axis, and centred across.
CellBox PocketFor(Vec3 modelSize) {
  // Sizes are rounded up to whole cells, and both ends count. A model 2.4 cells wide gives last.x
  // 3 and first.x -2, so the pocket runs from -2 to 1, four cells. A model that could not be
  // fitted has size 0 and gets a single cell.
  const IVec3 last(glm::ceil(modelSize / VoxelWall::VoxelSize));
  const IVec3 first(-(last.x + 1) / 2, 0, 0);
  return {first, first + last};
}

}  // namespace

std::string Treasures::Name(std::string_view title) {
  const std::string key = fmt::format("treasure.{}", title);
  return Loc::Has(key) ? Loc::T(key) : std::string(title);
}

const Treasures::Kind* Treasures::Find(std::string_view title) const {
  const auto found = std::ranges::find(kinds, title, &Kind::title);
  if (found != kinds.end()) return &*found;
  Log::Warning("Unknown treasure: {}", title);
  return nullptr;
}

Valuable* Treasures::Bury(const Kind& kind, const WallSpot& spot) {
  Node& node = Node::Create(kind.title);
  const Vec3 size = AddModel(kind, node);

  const CellBox pocket = PocketFor(size);
  const auto [wall, lower] = VoxelWall::At(spot.LocalCell(pocket.min));
  const auto [upperWall, upper] = VoxelWall::At(spot.LocalCell(pocket.max));
  // Only two opposite corners are looked up; both must lie in the same wall. Nothing has been
  // carved yet, so dropping the node undoes the whole attempt.
  if (!wall || upperWall != wall) {
    node.Destroy();
    Log::Warning("{}: pocket not inside one wall", kind.title);
    return nullptr;
  }

  // The spot's axes may run against the wall's own, so the corners are sorted on each axis before
  // they serve as a range.
  const IVec3 min = glm::min(lower, upper);
  const IVec3 max = glm::max(lower, upper);
  wall->Carve(min, max);
  Vec3 position = (wall->VoxelCenter(min) + wall->VoxelCenter(max)) * 0.5f;
  // Centred in the pocket on the other axes, but resting on the underside of its lowest cells.
  position.y = wall->VoxelCenter(min).y - VoxelWall::VoxelSize / 2;
  node.SetPose(position, LookRotation(Vec3(wall->TowardRoom())));

  Valuable& treasure = AddValuable(kind, node);
  treasure.Bury(*wall, min, max, size);
  return &treasure;
}

Valuable* Treasures::PlaceLoose(const Kind& kind, Vec3 position, Quat rotation) {
  Node& node = Node::Create(kind.title);
  const Vec3 size = AddModel(kind, node);
  node.SetPose(position, rotation);
  Valuable& treasure = AddValuable(kind, node);
  treasure.Loose(size);
  return &treasure;
}
