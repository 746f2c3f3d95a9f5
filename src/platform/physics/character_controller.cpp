/*
 * Moves an upright capsule by hand. `Move` gathers the boxes within reach, lets a `Walker` find
 * the way among them, and writes the result to the node. The setters rebuild the solid that others
 * collide with.
 */
#include "platform/physics/character_controller.h"

#include <algorithm>
#include <vector>

#include "platform/physics/internal/physics_world.h"
#include "platform/physics/internal/walker.h"
#include "platform/scene/node.h"

CharacterController::Touches CharacterController::Move(Vec3 displacement) {
  // `grounded` keeps its last value here.
  if (!Running() || displacement == Vec3(0)) return {};
  const Vec3 feet = Owner().Position();
  // With the default sizes the sphere centres lie 0.16 and 1.64 above the feet, and the radius is
  // 0.18 with the skin.
  const Capsule capsule{feet + Axis::Up * radius, feet + Axis::Up * (height - radius), radius + skinWidth};

  std::vector<OrientedBox> nearby;
  // The walker knows only the boxes gathered here, so the region covers the whole displacement
  // plus the step or lookahead.
  const Region reach(capsule.Extent().Grown(Length(displacement) + std::max(stepHeight, Walker::Lookahead)));
  PhysicsWorld::Get().space.ForEachObstacle(Solid::Of(*this), reach,
                                            [&](const OrientedBox& box, const Solid&) { nearby.push_back(box); });

  Walker walker(nearby, capsule, stepHeight, grounded);
  walker.Move(displacement);
  grounded = walker.Touched().below;
  if (walker.Travelled() != Vec3(0)) Owner().SetPosition(feet + walker.Travelled());
  return walker.Touched();
}

void CharacterController::SetRadius(float newRadius) {
  radius = newRadius;
  Reshape();
}

void CharacterController::SetHeight(float newHeight) {
  height = newHeight;
  Reshape();
}

void CharacterController::Reshape() {
  Solid::Of(*this).ShapeAsCapsule(radius, height);
  Refresh();
}

void CharacterController::Fit() {
  // The node's origin is at the feet, but the solid is placed by its middle.
  const Vec3 middle = Owner().Position() + Axis::Up * (height / 2);
  Solid::Of(*this).Place(btTransform(btMatrix3x3::getIdentity(), ToBullet(middle)));
}
