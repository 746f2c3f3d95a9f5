#include "platform/physics/internal/motion.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "platform/core/time.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/physics/physics.h"
#include "platform/scene/node.h"

namespace {

constexpr float SleepDelay = 0.4f;
/// A change of parent rounds the world pose a little, and is no reason to jump back to the drawn one.
constexpr float PoseTolerance = 2e-5f;

// A ball in the middle of each body is swept against static colliders. It is smaller than the body, which thus ends
// slightly inside, so that the next step finds a contact at full speed. Slow bodies need it too: deep in merged boxes,
// the shortest way out of one leads into the next. The radii are shares of the body's thickness.
constexpr float ContinuousCore = 0.41f;
constexpr float DiscreteCore = 0.3f;
constexpr float LeastSweep = 1e-4f;
constexpr int MaxCoreSlides = 2;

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

void Motion::Advance(CollisionSpace& space) {
  btTransform pose;
  rigid.predictIntegratedTransform(Time::PhysicsStep, pose);
  if (solid) {
    if (solid->proxy) pose.setOrigin(ToBullet(KeptOutOfStatics(FromBullet(pose.getOrigin()), space)));
    solid->Place(pose);
    space.Track(*solid);
  }
  rigid.setCenterOfMassTransform(pose);
  rigid.clearForces();

  previous = current;
  current.rotation = FromBullet(pose.getRotation());
  current.position = FromBullet(pose.getOrigin()) - current.rotation * massOffset;
  slowTime = EnergyPerKilogram() < setup.sleepThreshold ? slowTime + Time::PhysicsStep : 0;
}

Vec3 Motion::KeptOutOfStatics(Vec3 goal, const CollisionSpace& space) const {
  const OrientedBox& own = solid->Box();
  Vec3 path = goal - own.center;
  const float thickness = 2 * std::min({own.halfSize.x, own.halfSize.y, own.halfSize.z});
  Capsule core{own.center, own.center, thickness * (setup.continuous ? ContinuousCore : DiscreteCore)};
  if (staticDepth + Length(path) < thickness / 2 - core.radius) return goal;

  for (int slide = 0; slide < MaxCoreSlides && Length(path) >= LeastSweep; ++slide) {
    const Vec3 direction = Normalized(path);
    std::optional<Impact> first;
    space.ForEachFixedObstacle(*solid, Region(core.Extent(), path), [&](const OrientedBox& box, const Solid&) {
      if (const auto impact = box.Sweep(core, direction, first ? first->distance : Length(path))) first = impact;
    });
    if (!first) return core.a + path;
    core = core.Moved(direction * first->distance);
    path -= direction * first->distance;
    path -= first->normal * Dot(path, first->normal);
  }
  return core.a;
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
