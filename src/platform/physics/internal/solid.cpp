/*
 * Keeps two descriptions of a collider in step: the Bullet shape that the simulation collides, and
 * the plain boxes that queries test. The `ShapeAs` methods write both and pass the Bullet shape to
 * `Adopt`; `Place` then gives both the same pose.
 */
#include "platform/physics/internal/solid.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

#include "platform/physics/internal/motion.h"

namespace {

/// Bullet's default of 4 cm is most of a cube.
constexpr float Margin = 0.004f;
/// A node scaled to nothing would have no inertia to divide by.
constexpr float LeastHalfSize = 0.0005f;

// Bullet itself gives a thin box a margin of a tenth of its least half size, hence the minimum: a
// half size of 0.02 keeps 0.002, while 0.5 goes from 0.04 to 0.004.
btBoxShape BoxShape(Vec3 halfSize) {
  btBoxShape shape(ToBullet(halfSize));
  shape.setMargin(std::min(Margin, shape.getMargin()));
  return shape;
}

}  // namespace

Solid::Solid(Collider& owner) : collider(owner) { fixed.setUserPointer(this); }

void Solid::ShapeAsBox(Vec3 halfSize) {
  halfSize = glm::max(glm::abs(halfSize), LeastHalfSize);
  if (halfSize == box.halfSize) return;
  box.halfSize = halfSize;
  Adopt(std::make_unique<btBoxShape>(BoxShape(halfSize)));
}

void Solid::ShapeAsCapsule(float radius, float height) {
  // The height includes both round ends: 1.8 with a radius of 0.3 leaves 1.2 straight, so a half
  // size of 0.6. Below two radii it becomes a ball.
  const float straight = std::max(0.0f, height - 2 * radius);
  box.halfSize = Axis::Up * (straight / 2);
  box.rounding = radius;
  Adopt(std::make_unique<btCapsuleShape>(radius, straight));
}

void Solid::ShapeAsSet(std::span<const Bounds> boxes) {
  members.assign(boxes.begin(), boxes.end());
  memberShapes.clear();
  if (boxes.empty()) return Adopt(nullptr);

  // The compound points into the list, which therefore must not grow under it.
  memberShapes.reserve(boxes.size());
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(boxes.size()));
  for (const Bounds& member : boxes) {
    // Children go in by the order of `members`, because `ForEachBox` uses the child's number in
    // Bullet's tree as an index into that list.
    compound->addChildShape(btTransform(btMatrix3x3::getIdentity(), ToBullet(member.Center())),
                            &memberShapes.emplace_back(BoxShape(member.HalfSize())));
  }
  Adopt(std::move(compound));
}

void Solid::Adopt(std::unique_ptr<btCollisionShape> newShape) {
  shape = std::move(newShape);
  fixed.setCollisionShape(shape.get());
}

void Solid::Place(const btTransform& pose) {
  fixed.setWorldTransform(pose);
  box.center = FromBullet(pose.getOrigin());
  for (int axis = 0; axis < 3; ++axis) box.axes[axis] = FromBullet(pose.getBasis().getColumn(axis));
}

Bounds Solid::Extent() const {
  if (members.empty()) return box.Extent();
  btVector3 min, max;
  shape->getAabb(fixed.getWorldTransform(), min, max);
  return {FromBullet(min), FromBullet(max)};
}

btCollisionObject& Solid::Object() { return motion ? motion->rigid : fixed; }
