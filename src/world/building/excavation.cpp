#include "world/building/excavation.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "platform/core/log.h"
#include "rock/walls/rock_layers.h"
#include "rock/walls/voxel_wall.h"
#include "world/building/rooms.h"
#include "world/definition/room_template.h"
#include "world/definition/world_check.h"

namespace Excavation {
namespace {

constexpr int DoorHalfColumns = static_cast<int>(DoorPlacement::Width / VoxelWall::VoxelSize) / 2;
constexpr int DoorRows = static_cast<int>(DoorPlacement::Height / VoxelWall::VoxelSize);
constexpr int FrontVoxels = 18;

// In the doorway's own cells. The front is one cell wider on each side, and one higher.
const CellBox Hole{{-DoorHalfColumns, 0, 0}, {DoorHalfColumns - 1, DoorRows - 1, 0}};
const CellBox Front{{-DoorHalfColumns - 1, 0, -FrontVoxels}, {DoorHalfColumns, DoorRows, -1}};

/// Calls `visit(wall, voxel)` for those of the spot's cells that lie in a wall.
template <class Visit>
void ForEachWallCell(const WallSpot& spot, const CellBox& cells, Visit&& visit) {
  cells.ForEach([&](IVec3 cell) {
    if (const WallCell found = VoxelWall::At(spot.LocalCell(cell))) visit(*found.wall, found.voxel);
  });
}

/// The layer of cells that lies against one face of the box.
CellBox Beside(const RoomTemplate::Hollow& box, IVec3 step) {
  const IVec3 across = box.max - box.min;
  return {box.min + step + glm::max(step, 0) * across, box.max + step + glm::min(step, 0) * across};
}

/// A hard boulder that a room's wall only grazes shows as a few odd cells, which read as a fault in the picture.
constexpr int SmallestPatch = 12;

struct CellOrder {
  bool operator()(const WallCell& a, const WallCell& b) const {
    return std::tie(a.wall, a.voxel.x, a.voxel.y, a.voxel.z) < std::tie(b.wall, b.voxel.x, b.voxel.y, b.voxel.z);
  }
};
using Lining = std::map<WallCell, int, CellOrder>;

/// The lining cells of one tier that join the cell, and how often each other tier borders them.
std::vector<WallCell> PatchAt(const Lining& lining, WallCell start, std::map<int, int>& bordering) {
  const int tier = lining.at(start);
  std::vector<WallCell> patch{start};
  std::set<WallCell, CellOrder> seen{start};
  for (std::size_t i = 0; i < patch.size() && patch.size() < SmallestPatch; ++i) {
    for (const IVec3& step : Dirs) {
      const WallCell next{patch[i].wall, patch[i].voxel + step};
      const auto found = lining.find(next);
      if (found == lining.end() || seen.contains(next)) continue;
      seen.insert(next);
      if (found->second == tier) {
        patch.push_back(next);
      } else {
        ++bordering[found->second];
      }
    }
  }
  return patch;
}

/// Gives each small patch of the lining the rock that borders it most. Rock behind the lining keeps its tier.
void BlendSmallPatches(Lining& lining) {
  for (auto& [cell, tier] : lining) {
    std::map<int, int> bordering;
    const std::vector<WallCell> patch = PatchAt(lining, cell, bordering);
    if (patch.size() >= SmallestPatch || bordering.empty()) continue;
    const int around = std::ranges::max_element(bordering, {}, &std::pair<const int, int>::second)->first;
    for (const WallCell& part : patch) {
      lining[part] = around;
      part.wall->SetVoxel(part.voxel, around, RockLayers::TierHp(around));
    }
  }
}

}  // namespace

void DigRoom(const RoomPlacement& placement) {
  const int id = Rooms::Add(placement.templateId, WorldCheck::RoomBounds(placement)).id;
  const RoomTemplate* shape = RoomTemplate::Get(placement.templateId);
  if (!shape) return Log::Warning("Unknown room template {}", placement.templateId);

  for (const RoomTemplate::Hollow& box : shape->boxes) {
    ForEachWallCell(placement.at, {box.min, box.max}, [](VoxelWall& wall, IVec3 voxel) {
      const int tier = wall.TierOf(voxel);
      if (tier != VoxelWall::Bedrock) wall.SetVoxel(voxel, tier, 0);
    });
  }
  // Where one box meets another the cells are empty by now, and take no mark.
  Lining lining;
  for (const RoomTemplate::Hollow& box : shape->boxes) {
    for (const IVec3& step : Dirs) {
      ForEachWallCell(placement.at, Beside(box, step), [&](VoxelWall& wall, IVec3 v) {
        wall.MarkRoomEdge(v, id);
        if (wall.IsRoomEdge(v)) lining[{&wall, v}] = wall.TierOf(v);
      });
    }
  }
  BlendSmallPatches(lining);
}

WallSpot CutDoorway(const DoorPlacement& door) {
  WallSpot doorway = door.at;
  doorway.depth = VoxelWall::TotalDepth - VoxelWall::VoxelSize;

  Vec3 sum(0);
  float count = 0;
  ForEachWallCell(doorway, Hole, [&](VoxelWall& wall, IVec3 voxel) {
    wall.SetVoxel(voxel, 0, 0);
    sum += wall.VoxelCenter(voxel);
    ++count;
  });
  if (count > 0) doorway.along = (IsLongWall(doorway.side) ? sum.x : sum.z) / count;
  return doorway;
}

void ClearFront(const WallSpot& doorway) {
  ForEachWallCell(doorway, Front, [](VoxelWall& wall, IVec3 voxel) {
    if (wall.Solid(voxel)) wall.SetVoxel(voxel, 0, 0);
  });
}

Bounds FrontBounds(const WallSpot& doorway) {
  const Bounds local{Vec3(Front.min) * VoxelWall::VoxelSize, Vec3(Front.max + 1) * VoxelWall::VoxelSize};
  return doorway.LocalBox(local).Grown(0.01f);
}

}  // namespace Excavation
