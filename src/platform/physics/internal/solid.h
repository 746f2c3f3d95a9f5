#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include <memory>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/internal/oriented_box.h"
#include "platform/physics/internal/region.h"

class Motion;

/// A collider as the simulation and the queries see it: one box, or a set of axis-aligned ones.
class Solid {
 public:
  explicit Solid(Collider& owner);

  static Solid& Of(const Collider& collider) { return *collider.solid; }
  static Solid& Of(const btCollisionObject& object) { return *static_cast<Solid*>(object.getUserPointer()); }

  void ShapeAsBox(Vec3 halfSize);
  void ShapeAsCapsule(float radius, float height);
  void ShapeAsSet(std::span<const Bounds> boxes);
  btCollisionShape* Shape() const { return shape.get(); }
  /// The middle of the box, or the origin of the set.
  void Place(const btTransform& pose);

  /// Of a solid that is not a set.
  const OrientedBox& Box() const { return box; }
  Bounds Extent() const;

  /// Calls `visit(const OrientedBox&)` for at least those of its boxes that reach into the region.
  template <class Visit>
  void ForEachBox(const Region& region, Visit&& visit) const {
    if (members.empty()) return visit(box);
    const btDbvt* tree = static_cast<const btCompoundShape&>(*shape).getDynamicAabbTree();
    region.Moved(-box.center).ForEachLeaf(tree->m_root, [&](const btDbvtNode& leaf) {
      const Bounds& member = members[leaf.dataAsInt];
      visit(OrientedBox{box.center + member.Center(), member.HalfSize()});
    });
  }

  /// What Bullet collides: the body while physics moves it, and otherwise a plain object.
  btCollisionObject& Object();

  Collider& collider;
  PhysicsMaterial material;
  int layer = 0;
  bool trigger = false;
  std::vector<Ref<Collider>> ignored;

  /// Set while physics moves it.
  Motion* motion = nullptr;
  /// Set while it can be hit.
  btBroadphaseProxy* proxy = nullptr;
  /// The step before which the game last moved or reshaped it.
  int disturbedAt = 0;

 private:
  void Adopt(std::unique_ptr<btCollisionShape> newShape);

  OrientedBox box;
  std::vector<Bounds> members;
  std::vector<btBoxShape> memberShapes;
  std::unique_ptr<btCollisionShape> shape;
  btCollisionObject fixed;
};
