/*
 * Takes a treasure from its pocket in the wall to the player's arms and out again. Bury fixes it
 * in the rock, and WatchRock tests the wall at intervals until Free lets it go: by a
 * TreasureFlight into the Placer's heap if there is room, or else pushed out towards the room.
 * Throw gives a carried one back to the physics. SetPhysical switches body, interpolation,
 * collider and model shadows together, so that they agree in each of these states.
 */
#include "player/treasure/valuable.h"

#include <algorithm>

#include "game/services/loc.h"
#include "game/services/sfx.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "player/motion.h"
#include "player/treasure/placer.h"
#include "player/treasure/treasure_glimpse.h"
#include "rock/walls/voxel_wall.h"
#include "ui/hud/hud.h"
#include "world/building/treasures.h"

namespace {

constexpr float Mass = 4;
constexpr float CheckInterval = 0.25f;
/// A treasure comes free once no more than this share of the rock in front of it is left.
constexpr float FreeShare = 0.4f;

int CellCount(IVec3 min, IVec3 max) {
  // Both corners belong to the box: from (2, 2, 2) to (4, 2, 3) there are 3 * 1 * 2 = 6 cells.
  const IVec3 extent = max - min + 1;
  return extent.x * extent.y * extent.z;
}

}  // namespace

int Valuable::Flying() { return static_cast<int>(std::ranges::count_if(All, &Valuable::InFlight)); }

void Valuable::ResetStatics() {
  All.clear();
  Found.Clear();
}

void Valuable::OnEnable() { All.push_back(this); }

void Valuable::OnDisable() {
  std::erase(All, this);
  flight.reset();
}

void Valuable::Bury(VoxelWall& pocketWall, IVec3 minCell, IVec3 maxCell, Vec3 modelSize) {
  wall = pocketWall;
  pocket = {minCell, maxCell};
  const Bounds centres{wall->VoxelCenter(minCell), wall->VoxelCenter(maxCell)};
  // The bounds run between cell centres, so half a voxel is added to cover the outer cells whole,
  // and 0.01 to spare.
  Pockets.push_back(centres.Grown(VoxelWall::VoxelSize / 2).Grown(0.01f));

  Embody(modelSize, true);
  SetModelShadows(false);
  // A random start spreads the checks of many treasures over different frames.
  nextCheck = Time::Now() + Random::Range(0, CheckInterval);
  RevealIfBreached();
}

void Valuable::Loose(Vec3 modelSize) {
  Embody(modelSize, false);
  buried = false;
}

void Valuable::Embody(Vec3 modelSize, bool kinematic) {
  size = modelSize;
  collider = &Owner().Add<BoxCollider>(Vec3(0, size.y / 2, 0), size);
  rb = &Owner().Add<RigidBody>(RigidBody::Setup{.mass = Mass, .kinematic = kinematic, .continuous = true});
  const std::vector<MeshRenderer*> renderers = Owner().AllBelow<MeshRenderer>();
  // Gathered before TreasureGlimpse adds its glowing copies, so SetShown and SetModelShadows leave
  // those alone.
  own.assign(renderers.begin(), renderers.end());
  TreasureGlimpse::Attach(*this);
}

void Valuable::PickUp() {
  held = true;
  SetPhysical(false);
}

void Valuable::Throw(Vec3 from, Vec3 velocity) {
  held = false;
  // The small forward part keeps the direction from being zero when the throw goes straight up or
  // down.
  Owner().SetPose(from, LookRotation(Horizontal(velocity) + Axis::Forward * 0.001f));
  Owner().SetLocalScale(1);
  SetPhysical(true);
  rb->SetVelocity(velocity);
  rb->SetAngularVelocity(Random::InUnitBall() * 4.f);
  Sfx::Play(SfxId::Whoosh, std::nullopt, 0.7f, 0.8f);
}

void Valuable::RestoreLoose(Vec3 position, Quat rotation) {
  Unbury();
  Owner().SetPose(position, rotation);
  SetPhysical(true);
  rb->SetVelocity(Vec3(0));
}

void Valuable::RestoreCarried() {
  Unbury();
  if (Placer::I && Camera::Main()) JoinHeap(Camera::Main()->Owner(), true);
}

void Valuable::SetShown(bool on) {
  if (shown == on) return;
  shown = on;
  for (const Ref<MeshRenderer>& renderer : own) renderer->SetEnabled(on);
}

void Valuable::SetModelShadows(bool on) {
  for (const Ref<MeshRenderer>& renderer : own) renderer->castsShadows = on;
}

void Valuable::SetPhysical(bool on) {
  rb->SetKinematic(!on);
  rb->SetInterpolated(on);
  collider->SetEnabled(on);
  SetModelShadows(on);
}

void Valuable::OnUpdate() {
  if (flight) {
    Fly();
  } else if (buried && wall && Time::Now() >= nextCheck) {
    nextCheck = Time::Now() + CheckInterval;
    WatchRock();
  }
}

void Valuable::WatchRock() {
  const int axis = wall->DepthAxis();
  Cells front = pocket;
  // The layer of cells just outside the pocket on the room's side: a pocket from 4 to 6 gives 3 if
  // the room lies towards lower cells, and 7 otherwise.
  front.min[axis] = front.max[axis] = wall->TowardRoom()[axis] < 0 ? pocket.min[axis] - 1 : pocket.max[axis] + 1;
  const auto solid = static_cast<float>(wall->SolidIn(front.min, front.max));
  // For a front of 9 cells the limit is 3.6, so the treasure is freed at 3 solid cells but not at
  // 4.
  if (solid <= static_cast<float>(CellCount(front.min, front.max)) * FreeShare) {
    Free();
  } else {
    RevealIfBreached();
  }
}

void Valuable::RevealIfBreached() {
  const Cells shell{pocket.min - 1, pocket.max + 1};
  const int shellFull = CellCount(shell.min, shell.max) - CellCount(pocket.min, pocket.max);
  // The outer box is counted with the pocket in it, which must be hollow for this to hold. Round a
  // pocket of one cell, 26 solid cells keep the treasure hidden and 25 reveal it.
  SetShown(wall->SolidIn(shell.min, shell.max) < shellFull);
}

void Valuable::Unbury() {
  buried = held = false;
  SetShown(true);
  SetModelShadows(true);
}

void Valuable::Free() {
  Unbury();
  Sfx::Play(SfxId::Coin, Owner().Position(), 0.8f, 1.3f);
  const Camera* camera = Camera::Main();
  // Those in flight have a place kept for them: with 10 carried, this one may follow one that is
  // in the air, but not two.
  if (camera && Placer::I && Placer::I->Count() + Flying() < Placer::MaxCarried) {
    SetPhysical(false);
    // Flying is counted before flight is set, so a treasure does not count itself in its slot.
    flight = TreasureFlight(Owner(), size, *camera, Flying());
  } else {
    PushOut();
  }
  Found.Raise(*this);
}

void Valuable::PushOut() {
  SetPhysical(true);
  rb->SetVelocity(Vec3(wall->TowardRoom()) * 1.2f + Axis::Up * 0.8f);
  rb->SetAngularVelocity(Random::InUnitBall() * 3.f);
  if (Hud::I) Hud::I->ShowToast(Loc::F("find.found", Treasures::Name(title)), Loc::T("find.throw_in"));
}

void Valuable::Fly() {
  using Stage = TreasureFlight::Stage;
  const Camera* camera = Camera::Main();
  if (!camera) return;

  const Stage before = flight->CurrentStage();
  flight->Advance(Owner(), *camera);
  const Stage stage = flight->CurrentStage();
  if (stage == Stage::Shown && before != stage && Hud::I) {
    Hud::I->ShowToast(Loc::F("find.you_got", Treasures::Name(title)), Loc::F("find.worth", "$" + Loc::N(value)));
  }
  if (stage == Stage::Arrived) {
    flight.reset();
    // The flight ends with the treasure shrunk, and RestoreLoose, where it may land if the arms
    // are full, sets no scale.
    Owner().SetLocalScale(1);
    JoinHeap(camera->Owner(), false);
  }
}

void Valuable::JoinHeap(const Node& eye, bool quiet) {
  if (Placer::I && Placer::I->Add(*this, quiet)) return;
  // The arms are full. The hand may be inside a wall, but there is always room where the body stands.
  RestoreLoose(eye.Position() - Axis::Up * 0.5f, Quat());
}
