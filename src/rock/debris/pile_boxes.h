#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "rock/debris/debris_cube.h"

/// The static boxes that are lent to resting cubes while bodies move near them.
class PileBoxes {
 public:
  explicit PileBoxes(Node& parent);

  /// Nothing happens for a slot that has one already.
  void Give(int slot, const CubePose& cube);
  void Take(int slot);
  void TakeAll();
  /// Nothing for a collider that is not a lent box.
  std::optional<int> SlotOf(const Collider& collider) const;

 private:
  BoxCollider& Spare();

  Node& root;
  /// By slot; null for a slot without one.
  std::vector<BoxCollider*> boxOf;
  std::unordered_map<const Collider*, int> slotOf;
  std::vector<BoxCollider*> spares;
};
