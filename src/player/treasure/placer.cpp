/*
 * Keeps the carried treasures in a small heap fixed to the camera and throws them all at once. Add
 * puts a treasure's node under the heap, and that parentage is what counts as carried: Carried
 * drops whatever is gone or has been moved elsewhere, and Count and ShowHeap go through it.
 * OnUpdate compares Holding with shown, so a change of tool shows or hides the heap without a call
 * from outside.
 */
#include "player/treasure/placer.h"

#include <algorithm>

#include "game/progress/achievements.h"
#include "game/services/loc.h"
#include "game/services/sfx.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/scene/node.h"
#include "platform/scene/resources.h"
#include "player/fists/punch_rig.h"
#include "player/motion.h"
#include "player/treasure/valuable.h"
#include "rock/game_layers.h"
#include "ui/hud/hud.h"

namespace {

/// The largest dimension of a treasure in the heap.
constexpr float Piece = 0.17f;
constexpr int RingPieces = 5;
/// Radians. It fans any number of treasures out evenly.
constexpr float GoldenAngle = 2.4f;

struct Place {
  float radius = 0;
  float height = 0;
  /// Radians.
  float angle = 0;
};

/// One in the middle, two rings above it and one on top.
Place PlaceInHeap(int index) {
  if (index == 0) return {};
  if (index > 2 * RingPieces) return {0, 0.15f, 1.8f};
  // Five to a ring, 72 degrees apart. The upper ring starts 0.6 radians, about 34 degrees, further
  // round, so its pieces sit near the gaps of the lower one. Index 7 is the second piece of the
  // upper ring.
  const float around = static_cast<float>((index - 1) % RingPieces) * 2 * Pi / RingPieces;
  return index <= RingPieces ? Place{0.1f, 0.03f, around + 0.6f} : Place{0.075f, 0.1f, around + 1.2f};
}

Quat TurnInHeap(const Valuable& treasure, int index, Place place) {
  // The sines scatter the angles by index alone, so a treasure that keeps its index keeps its turn
  // when the heap is laid again.
  const auto i = static_cast<float>(index);
  // A watch always shows its face.
  if (treasure.title == "POCKET WATCH") {
    return Euler(6 * std::sin(2.1f * i) - 14, 10 * std::cos(1.3f * i) + 180, 8 * std::sin(1.7f * i));
  }
  return Euler(0, -place.angle * RadToDeg, index == 0 ? 0 : 26) *
         Euler(8 * std::sin(2.1f * i), 137 * i, 10 * std::cos(1.3f * i));
}

void Lay(Valuable& treasure, int index) {
  // Shrinks but never enlarges: a largest side of 0.34 gives 0.5, and one of 0.1 stays at 1.
  const float scale = std::min(Piece / Largest(treasure.Size()), 1.f);
  const Place place = PlaceInHeap(index);
  const Vec3 position(std::cos(place.angle) * place.radius, place.height - 0.3f * treasure.Size().y * scale,
                      std::sin(place.angle) * place.radius);
  treasure.Owner().SetLocalScale(scale);
  treasure.Owner().SetLocalPose(position, TurnInHeap(treasure, index, place));
}

/// The end of the reach, or, where that is blocked, a place before the obstacle with room for a treasure.
Vec3 ShortOfRock(Vec3 eye, Vec3 reach) {
  constexpr float Clearance = 0.14f;
  const auto hit = Physics::SphereCast(eye, Clearance, reach, Length(reach), QueryMask::Scenery);
  return eye + (hit ? Limited(reach, hit->distance) : reach);
}

}  // namespace

bool Placer::Holding() {
  return I && PunchRig::I && PunchRig::I->Current() == PunchRig::Tool::Treasure && I->Count() > 0;
}

int Placer::Count() { return static_cast<int>(Carried().size()); }

const std::vector<Ref<Valuable>>& Placer::Carried() {
  std::erase_if(carried, [&](const Ref<Valuable>& one) { return !one || one->Owner().Parent() != heap.Get(); });
  return carried;
}

bool Placer::Add(Valuable& treasure, bool quiet) {
  // Refused before anything is changed, so the treasure is left as it was.
  if (Count() >= MaxCarried) {
    if (Hud::I) Hud::I->ShowToast(Loc::T("find.arms_full"), Loc::T("find.arms_full_sub"));
    return false;
  }
  if (!heap) MakeHeap();
  treasure.PickUp();
  // Must come before Count and ShowHeap below, whose pruning would drop a treasure that is not yet
  // under the heap.
  treasure.Owner().SetParent(heap.Get(), Node::Keep::WorldPose);
  carried.emplace_back(treasure);
  Achievements::OnCarried(Count());
  if (!quiet) Sfx::Play(SfxId::Clack, std::nullopt, 0.45f, 1.5f);
  ShowHeap();
  return true;
}

void Placer::ThrowAll() {
  // Holding has also pruned the list, so the loop below meets no treasure that is gone.
  if (!Holding()) return;
  const Node& eye = *heap->Parent();
  const bool single = carried.size() == 1;
  for (; !carried.empty(); carried.pop_back()) {
    const auto i = static_cast<float>(carried.size() - 1);
    const Vec3 outward = eye.Right() * std::cos(GoldenAngle * i) + eye.Up() * std::sin(GoldenAngle * i);
    // A single treasure flies straight. Of several, the one at index 0 starts 0.12 off the line of
    // sight, and one at index 11 starts 0.34 off it.
    const Vec3 offset = outward * (single ? 0 : 0.12f + 0.02f * i);

    Valuable& treasure = *carried.back();
    treasure.Owner().SetParent(nullptr, Node::Keep::WorldPose);
    treasure.SetShown(true);
    treasure.Throw(ShortOfRock(eye.Position(), eye.Forward() * 0.55f - eye.Up() * 0.1f + offset),
                   eye.Forward() * 6.5f + Axis::Up * 1.2f + offset * 3.f);
  }
  PunchRig::I->Equip(PunchRig::Tool::Hands);
  ShowHeap();
}

void Placer::OnCreate() { I = this; }

void Placer::OnUpdate() {
  if (Holding() != shown) ShowHeap();
  if (shown) heap->SetLocalPose({0.006f * Wave(1.3), -0.3f + 0.005f * Wave(1.9), 0.6f}, Euler(14, 0, 0));
}

void Placer::MakeHeap() {
  // Made at the first Add, by when there must be a main camera. The heap works without the hands
  // model.
  heap = Camera::Main()->Owner().AddChild("TreasureHeap");
  const ModelPtr model = Resources::Load<Model>("Models/CarryingHands");
  if (!model) return;
  hands = model->Instantiate(heap.Get());
  SetCastsShadows(*hands, false);
  hands->SetActive(false);
}

void Placer::ShowHeap() {
  shown = Holding();
  if (hands) hands->SetActive(shown);
  int index = 0;
  // Indices are dealt afresh, so the heap closes up when a treasure has left it.
  for (const Ref<Valuable>& treasure : Carried()) {
    treasure->SetShown(shown);
    if (shown) Lay(*treasure, index++);
  }
}
