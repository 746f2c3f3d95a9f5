/*
 * Keeps each collider's solid in step with its node and in the right place in the physics world.
 * Nearly every change ends in `Refresh`, which fits the solid and then adds it to the space,
 * disturbs it there, lists it as a trigger or takes it out. `Withdraw` is the way back.
 */
#include "platform/physics/collider.h"

#include "platform/physics/internal/physics_world.h"
#include "platform/scene/node.h"

Collider::Collider() : solid(std::make_unique<Solid>(*this)) {}

Collider::~Collider() = default;

Bounds Collider::WorldBounds() const {
  // One that is switched off has not followed its node.
  if (!Running() && !solid->motion) solid->collider.Fit();
  return solid->Extent();
}

void Collider::SetMaterial(const PhysicsMaterial& material) { solid->material = material; }

void Collider::SetTrigger(bool on) {
  // Must come before the flag changes, since `Withdraw` reads it to decide whether to clear the
  // trigger list.
  Withdraw();
  solid->trigger = on;
  Refresh();
}

void Collider::Refresh() {
  if (!Running()) return;
  solid->layer = Owner().Layer();
  if (!solid->motion) Fit();

  PhysicsWorld& world = PhysicsWorld::Get();
  if (!solid->Shape()) {
    Withdraw();
  } else if (solid->trigger) {
    // Taken out first, so that repeated refreshes do not list a trigger twice.
    Withdraw();
    world.triggers.push_back(solid.get());
  } else if (solid->proxy) {
    world.space.Disturb(*solid);
  } else {
    world.space.Add(*solid);
  }
}

void Collider::Withdraw() {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.space.Remove(*solid);
  if (solid->trigger) std::erase(world.triggers, solid.get());
  if (solid->motion) solid->motion->Wake();
}

void Collider::OnMoved() {
  if (!solid->motion) Refresh();
}

void BoxCollider::Fit() {
  const Node& node = Owner();
  Solid& own = Solid::Of(*this);
  // Half sizes: a box of size 1 on a node scaled by 3 gives 1.5.
  own.ShapeAsBox(size * node.WorldScale() * 0.5f);
  own.Place(btTransform(ToBullet(node.Rotation()), ToBullet(node.PointToWorld(center))));
}

void BoxCollider::OnCreate() {
  auto* found = Owner().Get<RigidBody>();
  // A body that already has a shape keeps it.
  if (found && !found->Shape()) found->SetShape(this);
}

void BoxCollider::OnDestroy() {
  if (Body()) Body()->SetShape(nullptr);
}

void BoxSetCollider::SetBoxes(std::span<const Bounds> boxes) {
  Solid::Of(*this).ShapeAsSet(boxes);
  Refresh();
}

void BoxSetCollider::Fit() {
  Solid::Of(*this).Place(btTransform(btMatrix3x3::getIdentity(), ToBullet(Owner().Position())));
}
