/*
 * Moves cubes between three states: queued to spawn, live as a body, and resting in a pile. Each
 * physics step first lays surplus bodies to rest, then adds the queued and the left-over woken
 * ones, runs the cubes' timers, settles those that are still and renews the pile colliders near
 * moving bodies. Bodies and piles exist only from OnCreate on. The static calls find the cube
 * through its body and need no pool.
 */
#include "rock/debris/debris_pool.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/scene/layers.h"
#include "platform/system/tasks.h"
#include "rock/debris/debris_bodies.h"
#include "rock/debris/rest_piles.h"
#include "rock/debris/settling.h"
#include "rock/walls/voxel_wall.h"

namespace {

/// Faster bodies could pass through a cell within one step.
constexpr float SweepSpeed = 6;
/// Two physics steps: after a big blast the game slows down, rather than owing ever more steps.
constexpr float MaxCatchUp = 0.04f;
/// The bodies that each step looks at for piles nearby.
constexpr std::size_t ScannedPerStep = 200;
constexpr float NoKickSquared = 1e-10f;
constexpr int SlotsPerBatch = 1024;

}  // namespace

// The flags are bytes and not a vector of bool, whose packed bits would make neighbouring slots
// share memory between threads. The piles must not change while this runs.
struct DebrisPool::SeenJob {
  void Execute(int slot) const { seen[slot] = piles.Exposed(slot) ? 1 : 0; }

  /// Only read.
  const RestPiles& piles;
  /// One flag for each slot, and each call writes only its own.
  std::span<std::uint8_t> seen;
};

DebrisPool::DebrisPool(std::shared_ptr<Material> cubeMaterial) : material(std::move(cubeMaterial)) {}

DebrisPool::~DebrisPool() = default;

// The zones are static and would otherwise outlast the scene that set them.
void DebrisPool::ResetStatics() { NoRestZones.clear(); }

void DebrisPool::OnCreate() {
  I = this;
  // A copy, so that changes to the material of resting cubes leave that of the moving ones alone.
  const MaterialPtr restMaterial = material->Copy();
  restMaterial->name = "DebrisResting";
  bodies = std::make_unique<DebrisBodies>(Owner(), material);
  piles = std::make_unique<RestPiles>(Owner(), restMaterial);

  Time::SetMaxCatchUp(MaxCatchUp);
  Physics::SetLayersCollide(GameLayer::Skeleton, GameLayer::Debris, false);
  for (const int layer : {GameLayer::PileBox, GameLayer::Skeleton}) {
    Physics::SetLayersCollide(GameLayer::PileBox, layer, false);
  }
  if (const auto player = LayerNames::Find("Player")) Physics::SetLayersCollide(GameLayer::PileBox, *player, false);
}

void DebrisPool::OnPhysicsStep() {
  // The queue counts as if it had spawned already: 440 live and 30 pending against a budget of 450
  // ask for 20 to be laid to rest. The number is negative while there is room.
  RestEarly(*bodies, *piles, PhysicsCount() + static_cast<int>(pending.size()) - physicsBudget);
  SpawnPending();
  WakeThoseLeft();
  // After the spawning, so that a kick with no delay takes effect in the very step in which its
  // cube appears.
  for (DebrisCube* cube : bodies->Live()) cube->RunTimers();
  Settle(*bodies, *piles);
  UpdatePileColliders();
}

void DebrisPool::OnLateUpdate() { bodies->MakeAhead(); }

void DebrisPool::SpawnPending() {
  for (const PendingSpawn& spawn : pending) {
    DebrisCube* cube = DebrisCube::Of(Spawn(spawn.position, spawn.velocity, spawn.tier));
    if (LengthSquared(spawn.kick) >= NoKickSquared) cube->KickLater(spawn.kick, spawn.kickAfter);
  }
  pending.clear();
}

void DebrisPool::UpdatePileColliders() {
  const std::vector<DebrisCube*>& live = bodies->Live();
  // Looks at each body once at most, and at 200 in a step, so 450 bodies take three steps to get
  // round. The position is checked inside the loop because the list may have shrunk since the last
  // step, and because a scan can pass its end.
  for (std::size_t n = std::min(live.size(), ScannedPerStep); n > 0; --n) {
    if (touchScan >= live.size()) touchScan = 0;
    const RigidBody& body = live[touchScan++]->Body();
    if (!body.Kinematic()) piles->KeepSolidAround(body.Position());
  }
  piles->ExpirePlots();
}

int DebrisPool::PhysicsCount() const { return static_cast<int>(bodies->Live().size()); }

void DebrisPool::SpawnNextStep(Vec3 position, Vec3 velocity, int tier, Vec3 kick, float kickAfter) {
  pending.push_back({position, velocity, tier, kick, kickAfter});
}

RigidBody& DebrisPool::Spawn(Vec3 position, Vec3 velocity, int tier) {
  // A little smaller than its cell, so that it comes free of its neighbours.
  const float scale = Random::Range(0.86f, 0.92f) * VoxelWall::VoxelSize;
  DebrisCube& cube = bodies->Activate({position, Quat(), scale, tier});
  cube.Launch(velocity);
  return cube.Body();
}

// Without a launch the cube starts at rest and with the usual friction.
void DebrisPool::AddMoving(Vec3 position, Quat rotation, float scale, int tier) {
  bodies->Activate({position, rotation, scale, tier});
}

void DebrisPool::Despawn(RigidBody& body, bool wakeAbove) {
  DebrisCube* cube = DebrisCube::Of(body);
  if (!cube || !DebrisBodies::IsLive(*cube)) return;
  // Before the return, while the body still has this cube's place and scale. Nor is it on the free
  // list yet, so a cube woken here cannot be given this same body.
  if (wakeAbove) WakeAbove(body.Position(), cube->Scale());
  bodies->Return(*cube);
}

int DebrisPool::TierOf(const RigidBody& body) {
  const DebrisCube* cube = DebrisCube::Of(body);
  return cube ? cube->Tier() : VoxelWall::Concrete;
}

RigidBody* DebrisPool::NearestLive(Vec3 point, float radius, const std::function<bool(RigidBody&)>& taken) const {
  RigidBody* nearest = nullptr;
  float best = radius * radius;
  for (const DebrisCube* cube : bodies->Live()) {
    const float distance = DistanceSquared(cube->Body().Position(), point);
    // The distance is tested first, so `taken` is asked only about bodies nearer than the best so
    // far. One exactly at the radius is left out.
    if (distance >= best || (taken && taken(cube->Body()))) continue;
    nearest = &cube->Body();
    best = distance;
  }
  return nearest;
}

void DebrisPool::Sweep(RigidBody& body, bool now) {
  // Never turns it off again: that happens when the body is next activated.
  if (now || LengthSquared(body.Velocity()) > SweepSpeed * SweepSpeed) body.SetContinuous(true);
}

void DebrisPool::Jolted(RigidBody& body) {
  if (DebrisCube* cube = DebrisCube::Of(body)) cube->Jolt();
}

int DebrisPool::RestCount() const { return piles->Count(); }

void DebrisPool::AddRest(Vec3 position, Quat rotation, float scale, int tier) {
  piles->Add({position, rotation, scale, tier});
}

void DebrisPool::BeginBulk() { piles->BeginBulk(); }

void DebrisPool::EndBulk() {
  // One flag for each slot, used or not, so that slot numbers index both lists alike. All flags
  // must be written before the piles end the bulk load with them.
  std::vector<std::uint8_t> seen(piles->Cubes().size());
  const SeenJob job{*piles, seen};
  ParallelFor(static_cast<int>(seen.size()), SlotsPerBatch, [&](int slot) { job.Execute(slot); });
  piles->EndBulk(seen);
}

void DebrisPool::ForEachCube(const CubeVisitor& visit) const {
  for (const DebrisCube* cube : bodies->Live()) {
    if (cube->Body().Kinematic()) continue;
    const CubePose pose = cube->Pose();
    visit(pose.position, pose.rotation, pose.scale, pose.tier, true);
  }
  for (const RestPiles::RestCube& cube : piles->Cubes()) {
    if (cube.used) visit(cube.position, cube.rotation, cube.scale, cube.tier, false);
  }
}

void DebrisPool::CopyCubes(std::vector<CubePose>& moving, std::vector<CubePose>& resting) const {
  for (const DebrisCube* cube : bodies->Live()) {
    if (!cube->Body().Kinematic()) moving.push_back(cube->Pose());
  }
  // Makes room on top of what the caller's list holds already, since both lists are appended to
  // and not cleared.
  resting.reserve(resting.size() + piles->Count());
  for (const RestPiles::RestCube& cube : piles->Cubes()) {
    if (cube.used) resting.push_back(cube);
  }
}

// Returns bodies straight to the stock, without the waking that Despawn can do. Taking the last
// one each time means that no other cube has to move. The slots waiting to be woken go too, as
// they refer to piles that are now empty.
void DebrisPool::Clear() {
  while (!bodies->Live().empty()) bodies->Return(*bodies->Live().back());
  piles->Clear();
  pending.clear();
  wakeLater.clear();
}
