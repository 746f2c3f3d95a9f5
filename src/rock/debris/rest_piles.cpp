/*
 * Stores resting cubes by slot and keeps their drawing, exposure and colliders in step. Add and
 * Remove file the cube in its bin and plot, then refresh that bin and its neighbours, whose
 * exposure may have changed. Show hands out or takes back a box according to exposure and to
 * whether the plot is active. KeepSolidAround makes plots active and ExpirePlots lets them lapse.
 */
#include "rock/debris/rest_piles.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "rock/walls/rock_layers.h"
#include "rock/walls/voxel_grid.h"

namespace {

constexpr float BinSize = 0.25f;
/// Cubes that make a bin hide its neighbours.
constexpr int FullBin = 3;
/// Seconds that a plot stays solid after a body was near.
constexpr float ActiveTime = 1;

/// A bin is exposed through these; what lies below it plays no part.
const std::array<IVec3, 5> Around{{{0, 1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};

IVec3 BinOf(Vec3 point) { return FloorToInt(point / BinSize); }

std::int64_t KeyOf(IVec3 place) {
  // Each coordinate gets 21 bits, shifted by 2^20 so that negative ones fit: -1 becomes 1048575.
  // Values from -2^20 up to 2^20 - 1 stay distinct, and beyond that they wrap round.
  const auto field = [](int coordinate) { return (std::int64_t{coordinate} + (1 << 20)) & ((1 << 21) - 1); };
  return field(place.x) << 42 | field(place.y) << 21 | field(place.z);
}

// Height is left out, so a plot is a whole column.
IVec3 PlotOf(Vec3 point) { return {FloorToInt(point.x), 0, FloorToInt(point.z)}; }

// The slot must be in the list, since the result of the search is used unchecked.
void EraseUnordered(std::vector<int>& slots, int slot) {
  *std::find(slots.begin(), slots.end(), slot) = slots.back();
  slots.pop_back();
}

}  // namespace

RestPiles::RestPiles(Node& parent, MaterialPtr material)
    : drawer(parent.Add<PileDrawer>(std::move(material))), boxes(parent) {}

void RestPiles::Add(const CubePose& pose) {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<int>(cubes.size()));
    cubes.emplace_back();
  }
  const int slot = freeSlots.back();
  freeSlots.pop_back();

  // It starts as unseen, so RefreshAround notices the change if its bin turns out to be exposed.
  cubes[slot] = {pose, true, false};
  cubes[slot].tier = std::clamp(pose.tier, 1, RockLayers::CubeKinds);
  bins[KeyOf(BinOf(pose.position))].push_back(slot);
  plots[KeyOf(PlotOf(pose.position))].push_back(slot);
  // In bulk the cube is only filed; EndBulk draws it and sets its exposure.
  if (bulk) return;
  drawer.Add(slot, cubes[slot]);
  RefreshAround(BinOf(pose.position));
}

void RestPiles::Remove(int slot) {
  RestCube& cube = cubes[slot];
  if (!cube.used) return;
  cube.used = cube.seen = false;
  drawer.Remove(slot);
  boxes.Take(slot);
  freeSlots.push_back(slot);

  const auto bin = bins.find(KeyOf(BinOf(cube.position)));
  EraseUnordered(bin->second, slot);
  if (bin->second.empty()) bins.erase(bin);
  EraseUnordered(plots[KeyOf(PlotOf(cube.position))], slot);
  // Only after the cube has left its bin, because the lower count may expose the neighbours. The
  // record keeps its position, so it can still be read here.
  RefreshAround(BinOf(cube.position));
}

void RestPiles::Clear() {
  boxes.TakeAll();
  drawer.Clear();
  cubes.clear();
  freeSlots.clear();
  bins.clear();
  plots.clear();
  activeUntil.clear();
}

// Indexed by slot, so it needs an entry for each slot, unused ones included.
void RestPiles::EndBulk(std::span<const std::uint8_t> seen) {
  bulk = false;
  for (int slot = 0; slot < std::ssize(cubes); ++slot) {
    if (!cubes[slot].used) continue;
    drawer.Add(slot, cubes[slot]);
    Show(slot, seen[slot] != 0);
  }
}

bool RestPiles::Exposed(int slot) const { return cubes[slot].used && Seen(BinOf(cubes[slot].position)); }

std::vector<int> RestPiles::InSphere(Vec3 center, float radius) const {
  std::vector<int> slots = AroundBox({center - radius, center + radius});
  std::erase_if(slots, [&](int slot) { return DistanceSquared(cubes[slot].position, center) > radius * radius; });
  return slots;
}

std::vector<int> RestPiles::AroundBox(const Bounds& box) const {
  std::vector<int> slots;
  if (bins.empty()) return slots;
  const IVec3 low = BinOf(box.min);
  const IVec3 high = BinOf(box.max);
  for (int x = low.x; x <= high.x; ++x) {
    for (int y = low.y; y <= high.y; ++y) {
      for (int z = low.z; z <= high.z; ++z) {
        const std::span<const int> inBin = SlotsIn({x, y, z});
        // Copied out of the bins, so callers may add or remove cubes while they go through the
        // result.
        slots.insert(slots.end(), inBin.begin(), inBin.end());
      }
    }
  }
  return slots;
}

bool RestPiles::AnyInBinOf(Vec3 point) const { return !SlotsIn(BinOf(point)).empty(); }

void RestPiles::KeepSolidAround(Vec3 point) {
  const IVec3 reach(1, 0, 1);
  CellBox{PlotOf(point) - reach, PlotOf(point) + reach}.ForEach([&](IVec3 plot) {
    // The result is true only for a plot that was not active. One that was merely gets more time,
    // as its boxes are already out and Show deals with later changes.
    if (!activeUntil.insert_or_assign(KeyOf(plot), Time::Now() + ActiveTime).second) return;
    for (const int slot : plots[KeyOf(plot)]) {
      if (cubes[slot].seen) boxes.Give(slot, cubes[slot]);
    }
  });
}

void RestPiles::ExpirePlots() {
  std::erase_if(activeUntil, [&](const auto& plot) {
    if (Time::Now() <= plot.second) return false;
    for (const int slot : plots[plot.first]) boxes.Take(slot);
    return true;
  });
}

// The span looks into the bin's own list, so it is good only until that bin changes.
std::span<const int> RestPiles::SlotsIn(IVec3 bin) const {
  const auto found = bins.find(KeyOf(bin));
  return found == bins.end() ? std::span<const int>() : found->second;
}

bool RestPiles::Seen(IVec3 bin) const {
  // One neighbour with fewer than three cubes is enough; a bin is hidden only when all five are
  // full.
  return std::any_of(Around.begin(), Around.end(),
                     [&](IVec3 step) { return std::ssize(SlotsIn(bin + step)) < FullBin; });
}

void RestPiles::RefreshAround(IVec3 bin) {
  const auto refresh = [&](IVec3 at) {
    const std::span<const int> slots = SlotsIn(at);
    const bool seen = !slots.empty() && Seen(at);
    for (const int slot : slots) {
      // Cubes whose exposure stays the same are skipped, which leaves their boxes alone.
      if (cubes[slot].seen != seen) Show(slot, seen);
    }
  };
  refresh(bin);
  for (const IVec3& step : Dirs) refresh(bin + step);
}

void RestPiles::Show(int slot, bool seen) {
  RestCube& cube = cubes[slot];
  cube.seen = seen;
  if (seen && activeUntil.contains(KeyOf(PlotOf(cube.position)))) {
    boxes.Give(slot, cube);
  } else {
    boxes.Take(slot);
  }
}
