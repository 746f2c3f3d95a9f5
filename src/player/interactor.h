#pragma once

#include "platform/scene/component.h"

/// On the main camera: outlines and prompts for what the player looks at, and uses it on the interact button.
class Interactor final : public Component {
 public:
  static constexpr float Reach = 3.2f;

  /// The interact button would use a thing, pick up a treasure or throw the heap.
  static bool HasTarget() { return hasTarget; }

 private:
  void OnUpdate() override;
  void OnDisable() override;

  static inline bool hasTarget = false;
};
