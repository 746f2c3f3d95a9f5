/*
 * Casts a ray from the eye and sorts what it meets into treasure, a wall's cell or neither.
 */
#include "player/fists/punch_aim.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/node.h"
#include "player/fists/punch_rig.h"
#include "player/treasure/valuable.h"
#include "rock/game_layers.h"
#include "rock/walls/voxel_wall.h"

std::optional<PunchAim> PunchAim::From(const Node& eye) {
  const auto hit = Physics::Raycast(eye.Position(), eye.Forward(), PunchRig::Reach, QueryMask::World);
  if (!hit) return std::nullopt;

  PunchAim aim{hit->point, hit->normal};
  const Node& struck = hit->collider->Owner();
  auto* wall = struck.GetAbove<VoxelWall>();
  // Rock takes precedence when the collider lies below both.
  aim.treasure = !wall && struck.GetAbove<Valuable>();
  if (aim.treasure) return aim;

  const auto cell = wall ? wall->TryGetHitVoxel(aim.point, aim.normal) : std::nullopt;
  // Without an exact voxel at the hit, a target is sought in the area around it.
  const WallCell target = cell ? WallCell{wall, *cell} : VoxelWall::FindAreaTarget(aim.point, aim.AxisNormal(), wall);
  aim.wall = target.wall;
  aim.cell = target.voxel;
  return aim;
}

Vec3 PunchAim::AxisNormal() const {
  const Vec3 size = glm::abs(normal);
  // Ties go to x, then y. A normal of (0.6, -0.8, 0) gives (0, -1, 0).
  const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
  Vec3 unit(0);
  unit[axis] = normal[axis] < 0 ? -1 : 1;
  return unit;
}
