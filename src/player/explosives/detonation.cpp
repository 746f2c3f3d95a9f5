/*
 * Carries out the explosion of either charge. Detonate breaks the rock first and counts the cubes,
 * then throws loose bodies about, plays the sounds, shakes the camera and shows the effect. The
 * debris pool, camera and punch rig may be absent; the pushing and shaking check for them.
 */
#include <algorithm>
#include <array>

#include "game/run/stats.h"
#include "game/services/sfx.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "player/camera_shake.h"
#include "player/explosives/dynamite.h"
#include "player/fists/punch_rig.h"
#include "player/treasure/valuable.h"
#include "rock/debris/debris_pool.h"
#include "rock/rock_fx.h"
#include "rock/walls/voxel_wall.h"

namespace {

constexpr float PushSpeed = 4;
constexpr float PushLift = 0.6f;

/// Only cubes and treasures are thrown about. A buried or carried treasure is kinematic.
RigidBody* Throwable(const Collider& collider) {
  const Node& node = collider.Owner();
  RigidBody* body =
      HasLayer(DebrisPool::MovingMask, node.Layer()) || node.GetAbove<Valuable>() ? collider.Body() : nullptr;
  return body && !body->Kinematic() ? body : nullptr;
}

void PushBodies(Vec3 centre, float reach) {
  if (DebrisPool::I) DebrisPool::I->WakeInSphere(centre, reach, DebrisPool::NoLimit, PushSpeed);
  // The query fills this fixed buffer, so one blast handles at most 64 colliders.
  std::array<Collider*, 64> near;
  for (const Collider* collider : Physics::OverlapSphere(centre, reach, QueryMask::Blastable, near)) {
    if (RigidBody* body = Throwable(*collider)) {
      body->Explode(PushSpeed, centre, reach, PushLift);
      DebrisPool::Sweep(*body, true);
    }
  }
}

void ShakeCamera(Vec3 centre) {
  if (!Camera::Main() || !PunchRig::I || !PunchRig::I->shake) return;
  // The shake is full, at 1.1, up to 1.4 units away and gone at 8.4; at 4.9 it is 0.5 * 1.1 =
  // 0.55.
  PunchRig::I->shake->Add(Clamp01(1.2f - Distance(Camera::Main()->Owner().Position(), centre) / 7) * 1.1f);
}

}  // namespace

void Dynamite::Detonate(Vec3 centre, Vec3 normal, float radius, float damage, float dust) {
  const VoxelWall::PunchResult result = VoxelWall::Blast(centre, radius, damage, DebrisPool::I.Get(), dust);
  Stats::CubesBroken += result.broken;
  // Bodies are pushed out to twice the blast's radius: 2.5 for C4, 1.6 for dynamite.
  PushBodies(centre, 2 * radius);
  Sfx::Play(SfxId::Break, centre, 1, 0.55f);
  Sfx::Play(SfxId::Punch, centre, 1, 0.45f);
  ShakeCamera(centre);
  // The effect gets a tier of at least 1, even if the blast reports less.
  RockFx::Blast(centre, normal, radius, std::max(result.hardestTier, 1));
}
