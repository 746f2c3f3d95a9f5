#pragma once

#include <array>

#include "platform/core/math.h"

/// An axis-aligned box. Its faces count as inside.
struct Bounds {
  Vec3 min;
  Vec3 max;

  static Bounds FromCenter(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
  /// The box with these opposite corners, in either order.
  static Bounds Spanning(Vec3 a, Vec3 b) { return {glm::min(a, b), glm::max(a, b)}; }

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  Vec3 HalfSize() const { return Size() * 0.5f; }

  bool Contains(Vec3 p) const { return Intersects({p, p}); }
  bool Intersects(const Bounds& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
           min.z <= other.max.z && max.z >= other.min.z;
  }
  Vec3 ClosestPoint(Vec3 p) const { return glm::clamp(p, min, max); }

  void Enclose(Vec3 p) { Enclose({p, p}); }
  void Enclose(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
  /// Moved out by the margin on every face.
  Bounds Grown(float margin) const { return {min - margin, max + margin}; }
  /// The axis-aligned box around this one after a transform.
  Bounds Transformed(const Mat4& m) const {
    const Vec3 half = HalfSize();
    const Vec3 reach = glm::abs(Vec3(m[0])) * half.x + glm::abs(Vec3(m[1])) * half.y + glm::abs(Vec3(m[2])) * half.z;
    return FromCenter(TransformPoint(m, Center()), reach * 2.0f);
  }

  bool operator==(const Bounds&) const = default;
};

/// An axis-aligned rectangle with y up.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  /// (0, 0) is the bottom left corner and (1, 1) the top right.
  Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
  /// Clockwise from the bottom left.
  std::array<Vec2, 4> Corners() const { return {min, {min.x, max.y}, max, {max.x, min.y}}; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }

  bool operator==(const Rect&) const = default;
};
