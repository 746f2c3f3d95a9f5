#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "rock/debris/pile_boxes.h"
#include "rock/debris/pile_drawer.h"

/// The cubes that lie still, each known by its slot. They are filed twice: in bins of a quarter metre, which answer
/// searches and tell which cubes are exposed, and in plots of a square metre, which decide where exposed cubes are
/// solid.
class RestPiles {
 public:
  struct RestCube : CubePose {
    bool used = false;
    /// Not walled in by full bins. Only such a cube gets a box, or can be picked by the vacuum.
    bool seen = false;
  };

  RestPiles(Node& parent, MaterialPtr material);

  int Count() const { return static_cast<int>(cubes.size() - freeSlots.size()); }
  /// By slot, unused ones too.
  const std::vector<RestCube>& Cubes() const { return cubes; }
  std::optional<int> SlotOf(const Collider& box) const { return boxes.SlotOf(box); }

  /// The slot freed last is used first.
  void Add(const CubePose& pose);
  void Remove(int slot);
  void Clear();
  /// Puts off working out exposure until all the cubes are there.
  void BeginBulk() { bulk = true; }
  /// Takes the exposure of each slot, worked out after the load, and draws the cubes.
  void EndBulk(std::span<const std::uint8_t> seen);
  /// Whether the slot holds a cube that is not walled in. Reads only, so the cores may ask at once.
  bool Exposed(int slot) const;

  std::vector<int> InSphere(Vec3 center, float radius) const;
  /// All in the bins that the box touches, so some outside it too.
  std::vector<int> AroundBox(const Bounds& box) const;
  bool AnyInBinOf(Vec3 point) const;

  /// Makes the exposed cubes within a plot of the point solid for the next second.
  void KeepSolidAround(Vec3 point);
  /// Once a physics step: takes back the boxes that are no longer needed.
  void ExpirePlots();

 private:
  using Key = std::int64_t;

  std::span<const int> SlotsIn(IVec3 bin) const;
  bool Seen(IVec3 bin) const;
  void RefreshAround(IVec3 bin);
  void Show(int slot, bool seen);

  std::vector<RestCube> cubes;
  std::vector<int> freeSlots;
  /// A bin without cubes has no entry.
  std::unordered_map<Key, std::vector<int>> bins;
  std::unordered_map<Key, std::vector<int>> plots;
  /// The plots that a body is near, and until when.
  std::unordered_map<Key, double> activeUntil;
  PileDrawer& drawer;
  PileBoxes boxes;
  bool bulk = false;
};
