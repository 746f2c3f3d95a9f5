/*
 * Finds cubes touched by the arm through physics queries and raises their velocities directly.
 * Each tick compares the fist's place with the last one, sweeps a sphere between them, then tests
 * a capsule along the forearm. Both lead to `Knock`, which decides the direction and speed.
 */
#include "player/fists/debris_knocker.h"

#include <algorithm>
#include <array>

#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "player/fists/arm_skeleton.h"
#include "player/motion.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"

namespace {

constexpr float FistRadius = DebrisKnocker::FistRadius;
constexpr float ForearmRadius = 0.05f;
/// The most of its own speed that the fist passes on.
constexpr float KnockSpeed = 3;
// The speeds at which cubes are shed sideways.
constexpr float FistShove = 0.6f;
constexpr float ForearmShove = 1.2f;
// The size of each query's buffer, and so the most cubes that one query can deal with.
constexpr int MaxHits = 32;

Vec3 DirectionOr(Vec3 v, Vec3 fallback) { return LengthSquared(v) > 1e-6f ? Normalized(v) : fallback; }

/// Brings the cube up to the push plus a shove away from the centre, unless it is going that fast already.
void Knock(RigidBody* cube, Vec3 centre, Vec3 push, float shove) {
  if (!cube || cube->Kinematic()) return;
  // A cube right at the centre has no direction of its own, so it goes along the push, or up if
  // there is none.
  const Vec3 away = DirectionOr(cube->Position() - centre, DirectionOr(push, Axis::Up));
  const Vec3 wanted = push + away * shove;
  float speed = Length(wanted);
  if (speed < 1e-4f) return;
  Vec3 direction = wanted / speed;

  // Looks one voxel ahead for solid surroundings. A forearm's knock has no push and skips this.
  const bool pinned = LengthSquared(push) > 1e-4f &&
                      Physics::Raycast(cube->Position(), direction, VoxelWall::VoxelSize, QueryMask::World);
  if (pinned) {
    // It would be driven into the wall: let it squirt up and back instead.
    direction = Normalized(away * 0.3f + (Axis::Up - direction) * 0.5f);
    speed = std::max(speed / 2, 1.2f);
  }
  // Adds only the speed that is missing along this direction: a cube already doing 1 of a wanted 3
  // gains 2. One found by both the sweep and the overlap is therefore not thrown twice as hard.
  const float lacking = speed - Dot(cube->Velocity(), direction);
  if (lacking > 0) cube->SetVelocity(cube->Velocity() + direction * lacking);
}

void KnockWithFist(DebrisPool& pool, Vec3 from, Vec3 to, float dt) {
  const Vec3 step = to - from;
  const Vec3 push = dt > 1e-5f ? Limited(step / dt, KnockSpeed) : Vec3(0);
  pool.WakeInSphere(to, FistRadius + 0.08f, 12);

  // The sweep catches cubes that a fast fist would skip between frames; the overlap below also
  // serves a fist that has hardly moved.
  if (const float length = Length(step); length > 1e-4f) {
    std::array<RayHit, MaxHits> hits;
    for (const RayHit& hit : Physics::SphereCastAll(from, FistRadius, step, length, DebrisPool::LayerMask, hits)) {
      Knock(pool.Resolve(hit.collider), to, push, FistShove);
    }
  }
  std::array<Collider*, MaxHits> overlaps;
  for (Collider* collider : Physics::OverlapSphere(to, FistRadius, DebrisPool::LayerMask, overlaps)) {
    Knock(pool.Resolve(collider), to, push, FistShove);
  }
}

void KnockWithForearm(DebrisPool& pool, Vec3 wrist, Vec3 elbow) {
  const Vec3 axis = Normalized(elbow - wrist);
  const Vec3 end = Lerp(wrist, elbow, 0.85f);
  std::array<Collider*, MaxHits> overlaps;
  for (Collider* collider : Physics::OverlapCapsule(wrist, end, ForearmRadius, DebrisPool::LayerMask, overlaps)) {
    RigidBody* cube = pool.Resolve(collider);
    if (!cube) continue;
    const Vec3 fromWrist = cube->Position() - wrist;
    // Taking away the part along the arm leaves the way straight out from it.
    const Vec3 outward = DirectionOr(fromWrist - axis * Dot(fromWrist, axis), -Axis::Up);
    // The centre is set just inside the cube, so that `Knock` finds `outward` as its direction.
    Knock(cube, cube->Position() - outward * 0.01f, Vec3(0), ForearmShove);
  }
}

}  // namespace

void DebrisKnocker::Tick(const ArmSkeleton& arm, bool punching, float dt) {
  if (!DebrisPool::I) return;
  // One radius behind the front, so that the sphere ends where the fist does.
  const Vec3 fist = arm.FistFront() - arm.HandAxis() * FistRadius;
  // The first frame of a punch only records the fist; a sweep from before it could cross space
  // that the punch never did.
  if (punching && wasPunching) {
    KnockWithFist(*DebrisPool::I, lastFist, fist, dt);
    KnockWithForearm(*DebrisPool::I, arm.Wrist(), arm.Elbow());
  }
  lastFist = fist;
  wasPunching = punching;
}
