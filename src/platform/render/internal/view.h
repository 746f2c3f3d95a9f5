#pragma once

#include <array>

#include "platform/core/bounds.h"

/// What a pass looks from, and what it can see.
class View {
 public:
  /// `toEye` leads from the world to x right, y up and z ahead. `zoom` is 1 over the tangent of each half angle.
  static View Perspective(Vec3 eye, const Mat4& toEye, Vec2 zoom, float nearPlane, float farPlane);
  /// Looks at a rectangle of the plane z = 0.
  static View Flat(Rect area);

  // These may wrongly say yes near an edge, but never wrongly no.
  bool Sees(const Bounds& bounds) const;
  bool Sees(Vec3 center, float radius) const;

  Vec3 eye;
  Mat4 toClip;
  /// The picture is a mirror image, so that front faces wind the other way.
  bool mirrored = false;

 private:
  View(Vec3 position, const Mat4& worldToClip);

  /// Unit normals point inwards.
  std::array<Vec4, 6> planes;
};

inline bool Mirrors(const Mat4& m) { return Dot(Cross(Vec3(m[0]), Vec3(m[1])), Vec3(m[2])) < 0; }
