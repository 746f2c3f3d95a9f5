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
  bool Grounded() const;

  float Radius() const;
  void SetRadius(float radius);
  float Height() const;
  void SetHeight(float height);
  /// The gap that it keeps from every surface.
  void SetSkinWidth(float width);
  void SetStepHeight(float height);
};
