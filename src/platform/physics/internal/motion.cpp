#include "platform/physics/internal/motion.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/time.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/physics/physics.h"
#include "platform/scene/node.h"

namespace {

constexpr float SleepDelay = 0.4f;
/// A change of parent rounds the world pose a little, and is no reason to jump back to the drawn one.
constexpr float PoseTolerance = 2e-5f;

/// Bullet takes the share of speed lost in a second, where the game gives a rate of decay.
float LossPerSecond(float damping) { return 1 - std::exp(-damping); }

bool Differ(Vec3 a, Vec3 b) { return DistanceSquared(a, b) > PoseTolerance * PoseTolerance; }
bool Differ(Quat a, Quat b) { return glm::dot(a - b, a - b) > PoseTolerance * PoseTolerance; }

}  // namespace

Motion::Motion(RigidBody& owner, const RigidBody::Setup& initial)
    : body(owner), setup(initial), rigid(initial.mass, nullptr, nullptr) {
  rigid.setDamping(LossPerSecond(setup.linearDamping), LossPerSecond(setup.angularDamping));
  // No gyroscopic force: a cube has none, and working that out is not free.
  rigid.setFlags(0);
}

void Motion::Start() {
  const Node& node = body.Owner();
  previous = current = drawn = {node.Position(), node.Rotation()};
  scale = node.WorldScale();
  rigid.clearForces();
  touching.clear();
  Fit();
}

void Motion::FollowNode() {
  if (drawing) return;
  const Node& node = body.Owner();
  const bool moved = Differ(node.Position(), drawn.position);
  const bool turned = Differ(node.Rotation(), drawn.rotation);
  if (!moved && !turned && node.WorldScale() == scale) return;

  if (moved) previous.position = current.position = drawn.position = node.Position();
  if (turned) previous.rotation = current.rotation = drawn.rotation = node.Rotation();
  scale = node.WorldScale();
  Fit();
}

void Motion::Carry(BoxCollider* box) {
  if (solid) solid->motion = nullptr;
  collider = box;
  solid = box ? &Solid::Of(*box) : nullptr;
  if (solid) solid->motion = this;
  Fit();
}

void Motion::Fit() {
  massOffset = collider ? collider->Center() * scale : Vec3(0);
  const btTransform pose(ToBullet(current.rotation), ToBullet(current.position + current.rotation * massOffset));
  btVector3 inertia(setup.mass, setup.mass, setup.mass);
  if (solid) {
    solid->ShapeAsBox(collider->Size() * scale * 0.5f);
    solid->Shape()->calculateLocalInertia(setup.mass, inertia);
    solid->Place(pose);
    PhysicsWorld::Get().space.Disturb(*solid);
  }
  rigid.setCollisionShape(solid ? solid->Shape() : nullptr);
  rigid.setUserPointer(solid);
  rigid.setMassProps(setup.mass, inertia);
  rigid.setCenterOfMassTransform(pose);
  Wake();
}

void Motion::BeginStep() {
  rigid.applyDamping(Time::PhysicsStep);
  if (usesGravity) rigid.applyCentralForce({0, -Physics::Gravity * setup.mass, 0});
}

void Motion::Advance(float fraction) {
  btTransform pose;
  rigid.predictIntegratedTransform(Time::PhysicsStep * fraction, pose);
  rigid.setCenterOfMassTransform(pose);
  rigid.clearForces();
  if (solid) solid->Place(pose);

  previous = current;
  current.rotation = FromBullet(pose.getRotation());
  current.position = FromBullet(pose.getOrigin()) - current.rotation * massOffset;
  slowTime = EnergyPerKilogram() < setup.sleepThreshold ? slowTime + Time::PhysicsStep : 0;
}

void Motion::Draw(float stepFraction) {
  if (drawnAsleep) return;
  drawnAsleep = asleep;
  const float t = setup.interpolated ? stepFraction : 1;
  Node& node = body.Owner();
  drawing = true;
  node.SetPose(Lerp(previous.position, current.position, t), Slerp(previous.rotation, current.rotation, t));
  drawing = false;
  drawn = {node.Position(), node.Rotation()};
}

void Motion::Wake() {
  asleep = drawnAsleep = false;
  slowTime = 0;
}

void Motion::SetAsleep(bool on) {
  if (asleep == on) return;
  asleep = on;
  drawnAsleep = false;
  previous = current;
  rigid.setLinearVelocity({0, 0, 0});
  rigid.setAngularVelocity({0, 0, 0});
}

bool Motion::Drowsy() const { return slowTime >= SleepDelay; }

float Motion::EnergyPerKilogram() const {
  const btVector3 spin = rigid.getAngularVelocity() * rigid.getWorldTransform().getBasis();
  return (rigid.getLinearVelocity().length2() + spin.dot(spin * rigid.getLocalInertia()) / setup.mass) / 2;
}
