#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/core/bounds.h"
#include "platform/physics/internal/bullet_math.h"

/// The space that a query looks at: a box, and all that it passes through on a straight path.
class Region {
 public:
  explicit Region(const Bounds& start, Vec3 path = Vec3(0))
      : center(start.Center()), halfSize(start.HalfSize() + Slack), halfPath(path * 0.5f) {}

  Region Moved(Vec3 offset) const {
    Region moved = *this;
    moved.center += offset;
    return moved;
  }

  /// Calls `visit(const btDbvtNode&)` for each leaf of a tree that reaches into the region.
  template <class Visit>
  void ForEachLeaf(const btDbvtNode* node, Visit&& visit) const {
    for (; node && Touches(node->volume); node = node->childs[1]) {
      if (node->isleaf()) return visit(*node);
      ForEachLeaf(node->childs[0], visit);
    }
  }

 private:
  /// Rounding must not lose what the exact test would find.
  static constexpr float Slack = 1e-4f;

  bool Touches(const btDbvtVolume& volume) const {
    const Vec3 reach = FromBullet(volume.Extents()) + halfSize;
    const Vec3 apart = center + halfPath - FromBullet(volume.Center());
    const Vec3 span = glm::abs(halfPath);
    if (glm::any(glm::greaterThan(glm::abs(apart), reach + span))) return false;
    const Vec3 sideways(reach.y * span.z + reach.z * span.y, reach.x * span.z + reach.z * span.x,
                        reach.x * span.y + reach.y * span.x);
    return !glm::any(glm::greaterThan(glm::abs(Cross(apart, halfPath)), sideways));
  }

  Vec3 center;
  Vec3 halfSize;
  Vec3 halfPath;
};
