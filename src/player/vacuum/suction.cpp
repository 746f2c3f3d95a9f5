#include "player/vacuum/suction.h"

#include <algorithm>
#include <array>

#include "game/services/sfx.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "player/intake.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"
#include "world/dressing/decor.h"

namespace {

/// The cubes held at once, and the grabs that can be saved up, in seconds of flow.
constexpr float HeldSeconds = 0.35f;
constexpr float BurstSeconds = 0.2f;

/// Within this distance of the tip a cube makes for the mouth, which lies a little ahead of it.
constexpr float HoverDistance = 0.85f;
constexpr float MouthDistance = 0.42f;
constexpr float NearPullSpeed = 3;
constexpr float CaptureDistance = 0.7f;
/// A cube that is stuck on the way is captured from where it is.
constexpr float GrabTimeout = 1.2f;
constexpr float FlyTime = 0.14f;

/// How far a ray gets, through any props.
float ClearLength(Vec3 from, Vec3 direction, float length, LayerBits layers) {
  std::array<RayHit, 16> rayHits;
  for (const RayHit& hit : Physics::RaycastAll(from, direction, length, layers, rayHits)) {
    if (!hit.collider->Owner().GetAbove<Decor>()) length = std::min(length, hit.distance);
  }
  return length;
}

bool Visible(Vec3 eye, Vec3 cube) {
  const float distance = Distance(eye, cube);
  const float toSurface = distance - 0.075f;
  return distance <= 0.1f || ClearLength(eye, cube - eye, toSurface, QueryMask::Solid) == toSurface;
}

}  // namespace

Vec3 Suction::AimPoint(const Muzzle& muzzle, float range) {
  float distance = ClearLength(muzzle.eye, muzzle.view, range, QueryMask::SolidOrDebris);
  if (DebrisPool::I) distance = DebrisPool::I->RayToPile(muzzle.eye, muzzle.view, distance).value_or(distance);
  return muzzle.eye + muzzle.view * distance;
}

void Suction::Suck(const VacuumState& vacuum, const Muzzle& muzzle) {
  const float flow = Time::Delta() * vacuum.flowRate;
  grabAccum = std::min(grabAccum + flow, std::max(BurstSeconds * vacuum.flowRate, 1.f));
  if (Room(vacuum) > 0 && GrabsLeft(vacuum) > 0) GrabNearAim(vacuum, muzzle);

  captureAccum = std::min(captureAccum, 1.f) + flow;
  Reel(vacuum, muzzle);
}

int Suction::GrabsLeft(const VacuumState& vacuum) const {
  const int cap = CeilToInt(HeldSeconds * vacuum.flowRate) + 1;
  return std::min(cap - static_cast<int>(grabbed.size()), FloorToInt(grabAccum));
}

bool Suction::Holds(RigidBody& cube) const {
  return std::ranges::find(grabbed, Ref(cube), &Grabbed::rb) != grabbed.end();
}

void Suction::GrabNearAim(const VacuumState& vacuum, const Muzzle& muzzle) {
  const Vec3 aim = AimPoint(muzzle, vacuum.range);
  const Vec3 end = aim + muzzle.view * 0.2f;
  const auto visible = [&](Vec3 cube) { return Visible(muzzle.eye, cube); };

  near.clear();
  std::array<Collider*, 256> hits;
  for (Collider* hit : Physics::OverlapCapsule(muzzle.eye, end, VacuumState::Radius, DebrisPool::MovingMask, hits)) {
    RigidBody* cube = hit->Body();
    if (Intake::IsLoose(cube) && !Holds(*cube)) near.emplace_back(DistanceSquared(aim, cube->Position()), cube);
  }
  std::ranges::sort(near, {}, &std::pair<float, RigidBody*>::first);
  for (const auto& [distance, cube] : near) {
    if (visible(cube->Position())) Grab(*cube);
    if (GrabsLeft(vacuum) == 0) return;
  }

  woken.clear();
  DebrisPool::I->WakeInTube(muzzle.eye, end, VacuumState::Radius, aim, GrabsLeft(vacuum), woken, visible);
  for (RigidBody* cube : woken) {
    if (!Holds(*cube)) Grab(*cube);
  }
}

void Suction::Grab(RigidBody& cube) {
  Decor::PassThrough(cube, true);
  grabbed.push_back({cube, Time::Now()});
  Intake::LeavePile(cube);
  grabAccum -= 1;
}

void Suction::Reel(const VacuumState& vacuum, const Muzzle& muzzle) {
  // One at a time in the order grabbed: each capture takes a token and room from the cubes after it.
  grabList.swap(grabbed);
  grabbed.clear();
  for (const Grabbed& cube : grabList) {
    if (!Intake::IsLoose(cube.rb)) {
      if (cube.rb) Decor::PassThrough(*cube.rb, false);
    } else if (CaptureDue(cube, vacuum, muzzle)) {
      Capture(*cube.rb);
    } else {
      Pull(*cube.rb, vacuum, muzzle);
      grabbed.push_back(cube);
    }
  }
}

bool Suction::CaptureDue(const Grabbed& cube, const VacuumState& vacuum, const Muzzle& muzzle) const {
  const bool close = Distance(cube.rb->Position(), muzzle.tip) < CaptureDistance;
  return (close || Time::Now() - cube.at > GrabTimeout) && captureAccum >= 1 && Room(vacuum) > 0;
}

void Suction::Capture(RigidBody& cube) {
  captureAccum -= 1;
  Decor::PassThrough(cube, false);
  inflight.push_back({cube, cube.Owner().Position(), cube.Owner().LocalScale().x});
  Intake::Seize(cube);
}

void Suction::Pull(RigidBody& cube, const VacuumState& vacuum, const Muzzle& muzzle) const {
  const Vec3 toTip = muzzle.tip - cube.Position();
  const float distance = Length(toTip);
  const float nearness = InverseLerp(vacuum.range, 0, distance);
  const Vec3 wanted = distance < HoverDistance
                          ? (toTip + muzzle.direction * MouthDistance) * 6.f + Random::InUnitBall() * 0.4f
                          : Normalized(toTip) * Lerp(maxPullSpeed, NearPullSpeed, 0.3f * nearness);
  cube.SetUsesGravity(false);
  cube.SetVelocity(MoveTowards(cube.Velocity(), wanted, Time::Delta() * pullAccel * vacuum.power));

  // Shrinking also frees it from the cubes that wedge it in.
  const float size = VoxelWall::VoxelSize * Lerp(0.7f, 0.95f, InverseLerp(CaptureDistance, 2, distance));
  if (cube.Owner().LocalScale().x > size) cube.Owner().SetLocalScale(size);
}

void Suction::ReleaseGrabbed() {
  for (const Grabbed& cube : grabbed) {
    if (!cube.rb) continue;
    Decor::PassThrough(*cube.rb, false);
    if (!cube.rb->Kinematic()) cube.rb->SetUsesGravity(true);
  }
  grabbed.clear();
}

void Suction::FlyIn(VacuumState& vacuum, Vec3 tip) {
  Intake::AdvanceAll(inflight, [&](Inflight& cube) {
    cube.t += Time::Delta() / FlyTime;
    if (cube.t >= 1) {
      Collect(*cube.rb, vacuum);
      return false;
    }
    const float eased = cube.t * cube.t;
    Node& node = cube.rb->Owner();
    node.SetPosition(Lerp(cube.from, tip, eased));
    node.SetLocalScale(cube.scale * Lerp(1.f, 0.25f, eased));
    node.Rotate(Euler(Random::InUnitBall() * (720 * Time::Delta())));
    return true;
  });
}

void Suction::Collect(RigidBody& cube, VacuumState& vacuum) {
  const int tier = Intake::Swallow(cube);
  if (!vacuum.Full()) vacuum.storedTiers.push_back(tier);
  ++collected;
  // The pitch climbs through twelve steps and starts again.
  Sfx::Play(SfxId::Suck, std::nullopt, 0.7f, 0.95f + 0.025f * static_cast<float>(collected % 12));
}
