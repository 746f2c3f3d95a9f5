#pragma once

#include <vector>

#include "platform/scene/component.h"

class Valuable;

/// The heap of treasures in the player's arms. It shows only while the treasure tool is in hand.
class Placer final : public Component {
 public:
  static constexpr int MaxCarried = 12;

  static inline Ref<Placer> I;

  /// The treasure tool is in hand, with something to throw.
  static bool Holding();

  int Count();
  /// In the order of picking up.
  const std::vector<Ref<Valuable>>& Carried();
  /// False, with a toast, when the arms are full.
  bool Add(Valuable& treasure, bool quiet);
  void ThrowAll();
  /// Forgets the treasures and leaves their nodes alone.
  void Clear() { carried.clear(); }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void MakeHeap();
  void ShowHeap();

  std::vector<Ref<Valuable>> carried;
  /// Below the camera, and the parent of all that is carried.
  Ref<Node> heap;
  /// Below the heap, holding it up; none where the game has no such model.
  Ref<Node> hands;
  bool shown = false;
};
