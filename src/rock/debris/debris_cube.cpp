/*
 * Sets up one reusable cube body and runs its life from activation until it is still enough to
 * rest. Create leaves the node inactive; Activate wipes the state of the last use, and Launch may
 * follow to throw the cube. From then on RunTimers and WatchStillness compare times stored in the
 * cube's life with the clock, so a new life drops whatever was still due.
 */
#include "rock/debris/debris_cube.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/scene/node.h"
#include "rock/debris/debris_pool.h"
#include "rock/debris/debris_sound.h"
#include "rock/walls/rock_layers.h"

namespace {

constexpr RigidBody::Setup CubeBody{.mass = 0.4f,
                                    .linearDamping = 0.05f,
                                    .angularDamping = 0.4f,
                                    .maxDepenetrationSpeed = 0.5f,
                                    .sleepThreshold = 0.05f};
constexpr PhysicsMaterial FreshSurface{
    .bounciness = DebrisSurface.bounciness, .dynamicFriction = 0, .staticFriction = 0, .minimumFriction = true};

constexpr float SlideTime = 0.4f;
/// Radians a second, at most.
constexpr float LaunchSpin = 3;
constexpr float KickSpin = 10;

/// A cube counts as still while it stays within these metres and degrees of where it was.
constexpr float SettleDrift = 0.05f;
constexpr float SettleTurn = 8;
/// Seconds that it must have been still, and that must have passed since a jolt.
constexpr float RestDelay = 0.25f;
constexpr float JoltWait = 0.3f;

MeshPtr MakeCubeMesh(int tier) {
  MeshData data = PrimitiveMesh(Primitive::Cube)->Data();
  data.uv1.clear();
  for (const Vec2& uv : data.uv0) data.uv1.emplace_back(uv, 0.5f, tier);
  return Mesh::From(std::move(data));
}

}  // namespace

const MeshPtr& CubeMesh(int tier) {
  // One entry more than there are kinds, so that a tier is its own index; entry 0 stays unused by
  // pooled cubes. Each mesh is made on first use and then shared.
  static std::array<MeshPtr, RockLayers::CubeKinds + 1> meshes;
  if (!meshes[tier]) meshes[tier] = MakeCubeMesh(tier);
  return meshes[tier];
}

DebrisCube& DebrisCube::Create(Node& parent, const MaterialPtr& material) {
  Node& node = parent.AddChild("Debris");
  node.SetActive(false);
  auto& cube = node.Add<DebrisCube>();
  cube.renderer = &node.Add<MeshRenderer>(CubeMesh(cube.tier), material);
  cube.collider = &node.Add<BoxCollider>();
  cube.body = &node.Add<RigidBody>(CubeBody);
  node.Add<DebrisSound>(*cube.body);
  return cube;
}

DebrisCube* DebrisCube::Of(const RigidBody& body) { return body.Owner().Get<DebrisCube>(); }

void DebrisCube::Activate(const CubePose& pose) {
  // A tier out of range is moved to the nearest kind, so 0 becomes 1. CubeMesh indexes its array
  // with this unchecked.
  tier = std::clamp(pose.tier, 1, RockLayers::CubeKinds);
  life = Life();
  life.activatedAt = Time::Now();

  // Whoever held the body last may have changed any of this.
  Node& node = Owner();
  node.SetLayer(GameLayer::Debris);
  node.SetLocalScale(pose.scale);
  node.SetPose(pose.position, pose.rotation);
  renderer->mesh = CubeMesh(tier);
  renderer->SetEnabled(true);
  collider->SetEnabled(true);
  collider->SetMaterial(DebrisSurface);
  body->SetKinematic(false);
  body->SetUsesGravity(true);
  body->SetContinuous(false);
  node.SetActive(true);
  body->SetVelocity(Vec3(0));
  body->SetAngularVelocity(Vec3(0));
}

void DebrisCube::Launch(Vec3 velocity) {
  // Has to follow Activate, which puts the usual surface back. RunTimers ends the slide.
  collider->SetMaterial(FreshSurface);
  life.slidingUntil = Time::Now() + SlideTime;
  body->SetVelocity(velocity);
  body->SetAngularVelocity(Random::InUnitBall() * LaunchSpin);
  DebrisPool::Sweep(*body, false);
}

void DebrisCube::RunTimers() {
  if (life.kick && life.kick->at <= Time::Now()) {
    // A body that is kinematic when its kick falls due loses the kick: it is cleared below either
    // way.
    if (!body->Kinematic()) {
      body->SetVelocity(body->Velocity() + life.kick->velocity);
      body->SetAngularVelocity(body->AngularVelocity() + Random::InUnitBall() * KickSpin);
      DebrisPool::Sweep(*body, false);
    }
    life.kick.reset();
  }
  if (life.slidingUntil && *life.slidingUntil <= Time::Now()) {
    collider->SetMaterial(DebrisSurface);
    life.slidingUntil.reset();
  }
}

// The mark stays put while the cube is within the limits, so slow creep adds up. At 0.02 m a step
// the third step is 0.06 m away, past 0.05, which moves the mark and restarts the wait.
bool DebrisCube::WatchStillness() {
  const StillMark here{body->Position(), body->Rotation(), Time::Now()};
  if (!life.still || DistanceSquared(here.position, life.still->position) > SettleDrift * SettleDrift ||
      AngleBetween(here.rotation, life.still->rotation) > SettleTurn) {
    life.still = here;
    return false;
  }
  // Both waits must be over. A cube still since 9.9 and jolted at 10.0 has lain long enough at
  // 10.15, but may not rest until 10.3.
  return here.since - life.still->since >= RestDelay && (!life.joltedAt || here.since - *life.joltedAt >= JoltWait);
}

CubePose DebrisCube::Pose() const { return {Owner().Position(), Owner().Rotation(), Scale(), tier}; }

float DebrisCube::Scale() const { return Owner().LocalScale().x; }
