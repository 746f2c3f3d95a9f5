#pragma once

#include "platform/scene/component.h"

class BoxCollider;

/// Keeps cubes from resting inside a box, by waking them again and again.
class DebrisWaker final : public Component {
 public:
  explicit DebrisWaker(BoxCollider& space);

  void OnPhysicsStep() override;

 private:
  Ref<BoxCollider> box;
  double next = 0;
};
