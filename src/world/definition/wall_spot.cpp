/*
 * Turns a place on a wall into world coordinates. On the east wall, 2 along and 1 deep is x = 3 +
 * 1 and z = 2.
 */
#include "world/definition/wall_spot.h"

#include "rock/walls/voxel_wall.h"

Vec3 WallSpot::World() const {
  const float out = FaceDistance + depth;
  switch (side) {
    case Side::N: return {along, y, out};
    case Side::E: return {out, y, along};
    case Side::S: return {along, y, -out};
    default: return {-out, y, along};
  }
}

float WallSpot::Yaw() const {
  switch (side) {
    case Side::N: return 0;
    case Side::E: return 90;
    case Side::S: return 180;
    default: return 270;
  }
}

Quat WallSpot::Rotation() const { return AngleAxis(Yaw(), Axis::Up); }

Vec3 WallSpot::Local(Vec3 v) const { return World() + Rotation() * v; }

// Quarter turns keep a box on the axes, so two opposite corners are enough, though they may trade
// places.
Bounds WallSpot::LocalBox(const Bounds& box) const { return Bounds::Spanning(Local(box.min), Local(box.max)); }

Vec3 WallSpot::LocalCell(IVec3 cell) const { return Local((Vec3(cell) + 0.5f) * VoxelWall::VoxelSize); }
