#pragma once

#include <memory>
#include <span>

#include "platform/core/bounds.h"
#include "platform/scene/component.h"

class RigidBody;

/// How a surface grips and bounces. The values of a pair are averaged, unless either side asks for the minimum.
struct PhysicsMaterial {
  float bounciness = 0;
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  bool minimumFriction = false;
};

/// A solid shape that follows its node's pose, scale and layer while it runs. It is static unless the same node has a
/// `RigidBody`. Queries see every change at once.
class Collider : public PlatformComponent {
 public:
  RigidBody* Body() const;
  Bounds WorldBounds() const;

  void SetMaterial(const PhysicsMaterial& material);
  /// A trigger stops nothing and is found by no query: it reports bodies through `Component::OnTrigger`.
  void SetTrigger(bool on);
};

class BoxCollider final : public Collider {
 public:
  /// In the node's own space.
  explicit BoxCollider(Vec3 center = Vec3(0), Vec3 size = Vec3(1));

  Vec3 Center() const;
  Vec3 Size() const;
};

/// Many static boxes as one collider, on a node that is neither turned nor scaled.
class BoxSetCollider final : public Collider {
 public:
  /// In the node's own space. With no boxes there is nothing to hit.
  void SetBoxes(std::span<const Bounds> boxes);
};
