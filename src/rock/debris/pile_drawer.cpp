/*
 * Keeps the transforms of resting cubes in batches and submits each batch that is not empty once a
 * frame. A slot's place records its batch and index, so adding and removing need no search, and
 * each change gives the batch a new version.
 */
#include "rock/debris/pile_drawer.h"

#include "platform/render/renderer.h"

namespace {

/// Metres: smaller patches cull better, but cost more draw calls.
constexpr float PatchSize = 2;

/// Never repeats, even for a batch that takes over the memory of another.
std::uint64_t NextVersion() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

void PileDrawer::Add(int slot, const CubePose& cube) {
  if (slot >= std::ssize(places)) places.resize(slot + 1);
  if (places[slot].batch) return;

  // Floored, so an x of 3.5 falls in patch 1 and an x of -0.5 in patch -1.
  const IVec3 patch = FloorToInt(cube.position / PatchSize);
  Batch& batch = batches[{patch.x, patch.z, cube.tier}];
  const Bounds around = Bounds{cube.position, cube.position}.Grown(cube.scale);
  if (batch.slots.empty()) batch.bounds = around;
  // A map does not move its entries, so this pointer holds until Clear; batches that run empty are
  // kept.
  places[slot] = {&batch, batch.slots.size()};
  batch.tier = cube.tier;
  batch.transforms.push_back(Compose(cube.position, cube.rotation, Vec3(cube.scale)));
  batch.slots.push_back(slot);
  batch.bounds.Enclose(around);
  batch.version = NextVersion();
}

void PileDrawer::Remove(int slot) {
  if (slot >= std::ssize(places) || !places[slot].batch) return;
  const Place place = places[slot];
  Batch& batch = *place.batch;
  // The last cube fills the gap. Its place is written before the slot's own is cleared, so that
  // removing the last cube itself also ends with an empty place.
  places[batch.slots.back()] = place;
  places[slot] = {};
  batch.transforms[place.index] = batch.transforms.back();
  batch.slots[place.index] = batch.slots.back();
  batch.transforms.pop_back();
  batch.slots.pop_back();
  batch.version = NextVersion();
}

void PileDrawer::Clear() {
  batches.clear();
  places.clear();
}

void PileDrawer::OnLateUpdate() {
  for (const auto& [key, batch] : batches) {
    if (batch.slots.empty()) continue;
    Draw::Instanced(CubeMesh(batch.tier), material, batch.transforms, batch.bounds, batch.version);
  }
}
