/*
 * Turns a point and normal on a wall's surface into the cells that a blow would strike. `Axes`
 * gives the directions in which a pattern is laid on the face, and `GetPunchFootprint` finds the
 * exposed cell for each offset. The area queries succeed only where that footprint is not empty.
 */
#include "rock/walls/voxel_wall.h"

namespace {

constexpr float HalfCell = VoxelWall::VoxelSize / 2;
/// How far a hit on the very edge of a cell may have slipped off it.
constexpr float EdgeSlip = 0.0025f;

}  // namespace

VoxelWall::FaceAxes VoxelWall::Axes(Vec3 normal) {
  const IVec3 n = RoundToInt(normal);
  if (std::abs(normal.x) > 0.5f) return {{0, 0, 1}, {0, 1, 0}, n};
  if (std::abs(normal.y) > 0.5f) return {{1, 0, 0}, {0, 0, 1}, n};
  return {{1, 0, 0}, {0, 1, 0}, n};
}

std::optional<IVec3> VoxelWall::TryGetHitVoxel(Vec3 point, Vec3 normal) const {
  const Vec3 inside = point - normal * HalfCell;
  const FaceAxes axes = Axes(normal);
  // The exact point goes first. The four diagonal nudges then catch a hit on a cell border that
  // rounding put into an empty neighbour.
  for (const IVec2& probe : {IVec2(0, 0), IVec2(-1, -1), IVec2(-1, 1), IVec2(1, -1), IVec2(1, 1)}) {
    const IVec3 voxel = WorldToVoxel(inside + Vec3(axes.u * probe.x + axes.v * probe.y) * EdgeSlip);
    if (Solid(voxel)) return voxel;
  }
  return std::nullopt;
}

std::vector<IVec3> VoxelWall::GetPunchFootprint(IVec3 center, Vec3 normal, std::span<const IVec2> pattern) const {
  if (pattern.empty()) pattern = PunchPattern;
  const FaceAxes axes = Axes(normal);

  std::vector<IVec3> footprint;
  for (const IVec2& offset : pattern) {
    // The footprint follows a ragged surface, from one cell proud of the face to two cells into it.
    for (const int proud : {1, 0, -1, -2}) {
      const IVec3 cell = center + axes.u * offset.x + axes.v * offset.y + axes.n * proud;
      // Only a solid cell with an empty one in front counts. Where the rock stands two or more
      // cells proud without a gap, the offset strikes nothing.
      if (!Solid(cell) || Solid(cell + axes.n)) continue;
      footprint.push_back(cell);
      break;
    }
  }
  return footprint;
}

std::optional<IVec3> VoxelWall::TryGetAreaVoxel(Vec3 point, Vec3 normal) const {
  const IVec3 voxel = WorldToVoxel(point - Vec3(RoundToInt(normal)) * HalfCell);
  if (GetPunchFootprint(voxel, normal).empty()) return std::nullopt;
  return voxel;
}

WallCell VoxelWall::FindAreaTarget(Vec3 point, Vec3 normal, VoxelWall* preferred) {
  if (preferred) {
    if (const auto voxel = preferred->TryGetAreaVoxel(point, normal)) return {preferred, *voxel};
  }
  // A preferred wall that failed is asked again here, with the same result.
  for (VoxelWall* wall : All) {
    if (const auto voxel = wall->TryGetAreaVoxel(point, normal)) return {wall, *voxel};
  }
  return {};
}
