#pragma once

#include "platform/physics/collider.h"

/// An upright capsule that is moved by hand, slides along what it meets and climbs steps. Its node's origin is at the
/// feet. It collides with the layers that the collision matrix allows its own; writing the node's position teleports
/// it.
class CharacterController final : public Collider {
 public:
  struct Touches {
    bool below = false;
    bool sides = false;
    bool above = false;
  };

  Touches Move(Vec3 displacement);
  /// As of the last move.
  bool Grounded() const { return grounded; }

  void SetRadius(float newRadius);
  void SetHeight(float newHeight);
  /// The gap that it keeps from every surface.
  void SetSkinWidth(float width) { skinWidth = width; }
  void SetStepHeight(float highest) { stepHeight = highest; }

 private:
  void Fit() override;
  void OnCreate() override { Reshape(); }
  void Reshape();

  float radius = 0.16f;
  float height = 1.8f;
  float skinWidth = 0.02f;
  float stepHeight = 0.3f;
  bool grounded = false;
};
