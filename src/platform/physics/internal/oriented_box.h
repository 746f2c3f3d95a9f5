#pragma once

#include <glm/mat3x3.hpp>

#include <optional>

#include "platform/core/bounds.h"

/// All points within `radius` of a segment. With both ends alike it is a sphere, and without a radius a point.
struct Capsule {
  Vec3 a;
  Vec3 b;
  float radius = 0;

  Capsule Moved(Vec3 offset) const { return {a + offset, b + offset, radius}; }
  Bounds Extent() const { return Bounds::Spanning(a, b).Grown(radius); }
};

/// How a capsule lies to a box.
struct Gap {
  /// Negative when they overlap.
  float width = 0;
  /// On the box.
  Vec3 point;
  /// Out of the box.
  Vec3 normal;
};

struct Impact {
  float distance = 0;
  Vec3 point;
  Vec3 normal;
};

/// The shape behind every query. Bullet's own casts are iterative: they miss a box by up to 13 mm and guess its normal.
struct OrientedBox {
  Vec3 center;
  Vec3 halfSize;
  glm::mat3 axes{1};
  /// Added all round. A rounded box without width or depth is a capsule.
  float rounding = 0;

  Bounds Extent() const;
  Gap GapTo(const Capsule& capsule) const;
  /// Takes no account of rounding but to add it to the size.
  bool Overlaps(const OrientedBox& other) const;

  /// Where a capsule that moves along a unit direction meets the box. One that overlaps it already meets it at once,
  /// unless it is on its way out.
  std::optional<Impact> Sweep(const Capsule& capsule, Vec3 direction, float length) const;
  /// Nothing for a ray that starts inside.
  std::optional<Impact> Raycast(Vec3 origin, Vec3 direction, float length) const;
  /// Of the faces that meet where the box has this normal, the normal of the one that looks most upwards.
  Vec3 HighestFace(Vec3 normal) const;
};
