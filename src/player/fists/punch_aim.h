#pragma once

#include <optional>

#include "platform/core/math.h"

class Node;
class VoxelWall;

/// What a punch along the view would meet.
struct PunchAim {
  /// Nothing when there is only air within reach. Fists pass through debris.
  static std::optional<PunchAim> From(const Node& eye);

  /// The signed axis nearest to the surface's normal.
  Vec3 AxisNormal() const;
  bool HasTarget() const { return wall || treasure; }

  Vec3 point;
  Vec3 normal;
  /// Null when the punch would strike no rock.
  VoxelWall* wall = nullptr;
  /// The middle of the footprint. It may be empty, with rock around it.
  IVec3 cell = {};
  bool treasure = false;
};
