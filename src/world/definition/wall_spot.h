#pragma once

#include <array>

#include "platform/core/bounds.h"

/// The cell's four walls.
enum class Side { N, E, S, W };

inline constexpr std::array AllSides{Side::N, Side::E, Side::S, Side::W};

/// The north and south walls span the whole world; the other two are only as wide as the cell.
constexpr bool IsLongWall(Side side) { return side == Side::N || side == Side::S; }

/// A place in the rock, as seen from the cell.
struct WallSpot {
  /// From the cell's centre to the face of each wall.
  static constexpr float FaceDistance = 3;

  /// The nearest point of the rock's 0.125 m grid.
  static float Snap(float metres) { return static_cast<float>(RoundToInt(metres * 8)) * 0.125f; }

  Vec3 World() const;
  float Yaw() const;
  Quat Rotation() const;
  /// From the spot's frame to the world: x is to the right of someone facing the wall, and z leads into the rock.
  Vec3 Local(Vec3 v) const;
  Bounds LocalBox(const Bounds& box) const;
  /// The centre of a rock cell that is counted from the spot in its own frame.
  Vec3 LocalCell(IVec3 cell) const;

  Side side = Side::N;
  /// World x on the long walls and world z on the short ones; never mirrored.
  float along = 0;
  float y = 0;
  /// Behind the wall's face.
  float depth = 0;
};

/// A point as the map shows it: x and z.
inline Vec2 OnMap(Vec3 point) { return {point.x, point.z}; }
