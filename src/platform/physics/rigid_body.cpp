/*
 * Passes the game's requests on to a `Motion`, which holds the Bullet body, and decides when that
 * body is in the physics world. Enabling, disabling and kinematic changes all meet in
 * `RefreshSimulated`, which adds or removes it and then hands the shape over. While the body is
 * not simulated, its pose is read from the node.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/internal/physics_world.h"
#include "platform/scene/node.h"

RigidBody::RigidBody(const Setup& setup) : motion(std::make_unique<Motion>(*this, setup)) {}

RigidBody::~RigidBody() = default;

Collider* RigidBody::Shape() const { return shape; }

Vec3 RigidBody::Position() const { return Simulated() ? motion->Current().position : Owner().Position(); }

Quat RigidBody::Rotation() const { return Simulated() ? motion->Current().rotation : Owner().Rotation(); }

Vec3 RigidBody::Velocity() const { return FromBullet(motion->rigid.getLinearVelocity()); }

void RigidBody::SetVelocity(Vec3 velocity) {
  motion->rigid.setLinearVelocity(ToBullet(velocity));
  Wake();
}

Vec3 RigidBody::AngularVelocity() const { return FromBullet(motion->rigid.getAngularVelocity()); }

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  motion->rigid.setAngularVelocity(ToBullet(velocity));
  Wake();
}

void RigidBody::Accelerate(Vec3 acceleration) {
  // The solver divides by the mass again: 3 m/s² on 2 kg is a force of 6 N. Calls before the same
  // step add up.
  motion->rigid.applyCentralForce(ToBullet(acceleration * motion->setup.mass));
  Wake();
}

// With a speed of 8 and a radius of 4, a body 1 away gains 8 * (1 - 1/4) = 6. The lift turns the
// push but leaves the falloff alone. A radius of 0 returns before the division.
void RigidBody::Explode(float speed, Vec3 center, float radius, float lift) {
  if (!Simulated()) return;
  const Vec3 middle = FromBullet(motion->rigid.getCenterOfMassPosition());
  const float distance = Distance(middle, center);
  if (distance >= radius) return;
  const Vec3 away = Normalized(middle - center + Axis::Up * lift);
  SetVelocity(Velocity() + away * (speed * (1 - distance / radius)));
}

void RigidBody::Wake() { motion->Wake(); }

bool RigidBody::Kinematic() const { return motion->setup.kinematic; }

void RigidBody::SetKinematic(bool on) {
  if (on == Kinematic()) return;
  if (on) {
    // From here on the node is all there is, so it catches up.
    if (Simulated()) motion->Draw(1);
    SetVelocity(Vec3(0));
    SetAngularVelocity(Vec3(0));
  }
  // Must be set before the refresh, which reads it to decide whether the body belongs in the
  // world.
  motion->setup.kinematic = on;
  RefreshSimulated();
}

bool RigidBody::UsesGravity() const { return motion->usesGravity; }

void RigidBody::SetUsesGravity(bool on) {
  // Only a change wakes the body, so setting the same value every frame lets it sleep.
  if (on != motion->usesGravity) Wake();
  motion->usesGravity = on;
}

void RigidBody::SetInterpolated(bool on) { motion->setup.interpolated = on; }

bool RigidBody::Continuous() const { return motion->setup.continuous; }

void RigidBody::SetContinuous(bool on) { motion->setup.continuous = on; }

bool RigidBody::Simulated() const { return motion->index >= 0; }

// The old shape is handed back while `shape` still points to it, and the new one is handed over
// after the links are changed. Null detaches.
void RigidBody::SetShape(BoxCollider* box) {
  if (Simulated()) HandOverShape(false);
  if (shape) shape->body = nullptr;
  shape = box;
  if (shape) shape->body = this;
  if (Simulated()) HandOverShape(true);
}

void RigidBody::RefreshSimulated() {
  const bool simulated = Running() && !Kinematic();
  // Stops a body from being added or removed twice, so callers need not know its present state.
  if (simulated == Simulated()) return;
  if (simulated) {
    motion->Start();
    PhysicsWorld::Get().Add(*motion);
  } else {
    PhysicsWorld::Get().Remove(*motion);
  }
  HandOverShape(simulated);
}

void RigidBody::HandOverShape(bool toPhysics) {
  if (!shape) return;
  // Static and moving solids make different pairs, so it enters the world anew.
  shape->Withdraw();
  motion->Carry(toPhysics ? shape : nullptr);
  shape->Refresh();
}

// Covers a box that was there before the body. One already attached is kept.
void RigidBody::OnCreate() {
  auto* box = Owner().Get<BoxCollider>();
  if (box && !shape) SetShape(box);
}

void RigidBody::OnMoved() {
  if (Simulated()) motion->FollowNode();
}
