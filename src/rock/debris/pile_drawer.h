#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

#include "rock/debris/debris_cube.h"

/// Draws resting cubes by instancing, in one batch for each tier in each patch of ground, so that piles out of view are
/// culled whole and a change sends only its own batch to the GPU again.
class PileDrawer final : public Component {
 public:
  explicit PileDrawer(MaterialPtr restMaterial) : material(std::move(restMaterial)) {}

  /// Nothing happens for a slot that is drawn already.
  void Add(int slot, const CubePose& cube);
  void Remove(int slot);
  void Clear();

  /// Last of all, because the batches must stay as they are until the frame is drawn.
  int ExecutionOrder() const override { return std::numeric_limits<int>::max(); }
  void OnLateUpdate() override;

 private:
  struct Batch {
    int tier = 0;
    std::vector<Mat4> transforms;
    std::vector<int> slots;
    /// Grows with the batch, and shrinks only when it empties.
    Bounds bounds;
    std::uint64_t version = 0;
  };
  struct Place {
    Batch* batch = nullptr;
    std::size_t index = 0;
  };

  MaterialPtr material;
  /// By the patch's x and z and the tier.
  std::map<std::tuple<int, int, int>, Batch> batches;
  /// By slot.
  std::vector<Place> places;
};
