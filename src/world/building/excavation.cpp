#include "world/building/excavation.h"

#include "platform/core/log.h"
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
  // The layers against each face of each box also take in the cells of a box beside it, which are no edge. They get no
  // mark only because `MarkRoomEdge` passes over empty cells and steel, and the loop above has emptied every cell of
  // every box but the steel ones.
  for (const RoomTemplate::Hollow& box : shape->boxes) {
    for (const IVec3& step : Dirs) {
      ForEachWallCell(placement.at, Beside(box, step), [&](VoxelWall& wall, IVec3 v) { wall.MarkRoomEdge(v, id); });
    }
  }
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
