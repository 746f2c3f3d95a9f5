#pragma once

#include "platform/scene/component.h"

class RigidBody;

/// Marks a prop's collider as one that the cubes held by the vacuum pass through.
class Decor final : public Component {
 public:
  /// Lets the cube through every prop, or stops it again.
  static void PassThrough(RigidBody& cube, bool on);

  void OnCreate() override;
  void OnDestroy() override;

 private:
  Ref<Collider> box;
};
