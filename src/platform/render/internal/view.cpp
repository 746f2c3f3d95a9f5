/*
 * Builds the matrix from world to clip space and derives from it the six planes that bound what is
 * visible. Both factories go through the one constructor, so the planes that Sees tests match the
 * matrix.
 */
#include "platform/render/internal/view.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

View View::Perspective(Vec3 eye, const Mat4& toEye, Vec2 zoom, float nearPlane, float farPlane) {
  const Vec2 half = nearPlane / zoom;
  View view(eye, glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) * toEye);
  view.mirrored = Mirrors(toEye);
  return view;
}

View View::Flat(Rect area) {
  return {-Axis::Forward, glm::orthoLH_NO(area.min.x, area.max.x, area.min.y, area.max.y, -1.0f, 1.0f)};
}

View::View(Vec3 position, const Mat4& worldToClip) : eye(position), toClip(worldToClip) {
  // A point is inside where -w <= x <= w, and likewise for y and z, so each plane is the last row
  // plus or minus another.
  const Mat4 rows = glm::transpose(toClip);
  for (int i = 0; i < 6; ++i) {
    const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
    // Unit normals make the results true distances, which can be compared with a radius.
    planes[i] = plane / Length(Vec3(plane));
  }
}

bool View::Sees(const Bounds& bounds) const {
  const Vec3 center = bounds.Center();
  const Vec3 half = bounds.HalfSize();
  return std::ranges::all_of(planes, [&](const Vec4& plane) {
    return Dot(Vec3(plane), center) + plane.w >= -Dot(glm::abs(Vec3(plane)), half);
  });
}

bool View::Sees(Vec3 center, float radius) const {
  return std::ranges::all_of(planes, [&](const Vec4& plane) { return Dot(Vec3(plane), center) + plane.w >= -radius; });
}
