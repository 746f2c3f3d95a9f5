/*
 * Marks an unread note with a translucent fill and four outline strips, made from the note's own
 * mesh and drawn through whatever covers them. OnStart builds the parts hidden; OnUpdate looks for
 * the note at intervals, lets the last answer stand in between, and pulses the shared materials
 * while it is shown. Once the note is read or gone, the beacon takes its parts and itself away.
 */
#include "world/dressing/note_beacon.h"

#include <algorithm>

#include "game/run/discovery.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/resources.h"
#include "rock/game_layers.h"
#include "rock/walls/voxel_wall.h"
#include "world/building/rooms.h"
#include "world/definition/world_def.h"
#include "world/dressing/note_item.h"

namespace {

constexpr Color Colour{1, 0.82f, 0.25f};
constexpr float Range = 18;
/// Of the outline, in metres.
constexpr float Thick = 0.016f;
/// Radians a second.
constexpr float Beat = 3.4f;
/// Seconds between two checks of whether the note is in sight.
constexpr float SightCheckEvery = 0.15f;

// Shared by all beacons, which so pulse together.
MaterialPtr fill;
MaterialPtr line;

MaterialPtr NamedCopy(const Material& material, const char* name) {
  // A copy, so that the changes below leave the loaded material as it was.
  MaterialPtr copy = material.Copy();
  copy->name = name;
  // In plain view as well as through what hides it, and without fighting the paper that it lies on.
  copy->state.depthTest = DepthTest::Always;
  copy->state.cull = Cull::Back;
  return copy;
}

// The alphas depend on the time alone, so several beacons calling this in one frame agree. One
// beat takes 2 * pi / 3.4, about 1.85 s, and the outline never fades below 0.35.
void Pulse() {
  const float a = static_cast<float>(std::sin(Time::Now() * Beat)) * 0.5f + 0.5f;
  fill->Set("_Color", Colour.WithAlpha(Lerp(0.1f, 0.65f, a)));
  line->Set("_Color", Colour.WithAlpha(Lerp(0.35f, 1.0f, a)));
}

// Goes through the hits along the line and not just the nearest, as something other than rock may
// come first. Only a hit that belongs to a VoxelWall counts.
bool RockBetween(Vec3 from, Vec3 to) {
  std::array<RayHit, 64> buffer;
  return std::ranges::any_of(Physics::RaycastAll(from, to - from, Distance(from, to), QueryMask::Scenery, buffer),
                             [](const RayHit& hit) { return hit.collider->Owner().GetAbove<VoxelWall>() != nullptr; });
}

}  // namespace

void NoteBeacon::Attach(NoteItem& note, int room) { note.Owner().Add<NoteBeacon>(note, room); }

NoteBeacon::NoteBeacon(NoteItem& item, int roomId) : note(item), room(roomId) {}

void NoteBeacon::OnStart() {
  const MaterialPtr through = Resources::Load<Material>("FX/AimThrough");
  if (!through || !Owner().Get<MeshRenderer>()) return Destroy();
  if (!fill) fill = NamedCopy(*through, "NoteFill");
  if (!line) line = NamedCopy(*through, "NoteLine");

  // In the note's own units. The side strips are the longer ones, and close the corners.
  const Vec3 strip = Thick / Owner().LocalScale();
  AddPart(fill, Vec3(0), Vec3(1));
  // For a paper 0.21 by 0.28 m, strip.x is 0.076 and strip.z 0.057. The side strips then begin
  // right at the paper's edge and are 0.28 + 2 * 0.016 = 0.312 m long.
  for (const float side : {-0.5f, 0.5f}) AddPart(line, {side * (1 + strip.x), 0, 0}, {strip.x, 1, 1 + 2 * strip.z});
  for (const float end : {-0.5f, 0.5f}) AddPart(line, {0, 0, end * (1 + strip.z)}, {1, 1, strip.z});
}

void NoteBeacon::AddPart(const MaterialPtr& material, Vec3 position, Vec3 scale) {
  Node& node = Owner().AddChild("Beacon");
  node.SetLocalPosition(position);
  node.SetLocalScale(scale);
  auto& part = node.Add<MeshRenderer>(Owner().Get<MeshRenderer>()->mesh, material);
  part.castsShadows = false;
  part.receivesShadows = false;
  part.SetEnabled(false);
  parts.push_back(&part);
}

void NoteBeacon::OnUpdate() {
  if (!note || !note->note || Discovery::HasRead(note->note->id)) return Remove();
  if (Time::Now() >= next) {
    next = Time::Now() + SightCheckEvery;
    shown = Visible();
    for (MeshRenderer* part : parts) part->SetEnabled(shown);
  }
  if (shown) Pulse();
}

bool NoteBeacon::Visible() const {
  const Camera* camera = Camera::Main();
  const Rooms::Room* home = Rooms::Get(room);
  if (!camera || !home || !home->found) return false;
  const Vec3 eye = camera->Owner().Position();
  // Aims a little above the paper, so that the ray does not end in what it lies on.
  const Vec3 target = Owner().Position() + Axis::Up * 0.05f;
  return Distance(eye, target) <= Range && !RockBetween(eye, target);
}

// The parts are child nodes of the note, which stays in the world, so they have to be destroyed
// one by one.
void NoteBeacon::Remove() {
  for (MeshRenderer* part : parts) part->Owner().Destroy();
  Destroy();
}
