#pragma once

#include <memory>
#include <span>

#include "platform/core/bounds.h"
#include "platform/scene/component.h"

class RigidBody;
class Solid;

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
  ~Collider() override;

  RigidBody* Body() const { return body; }
  Bounds WorldBounds() const;

  void SetMaterial(const PhysicsMaterial& material);
  /// A trigger stops nothing and is found by no query: it reports bodies through `Component::OnTrigger`.
  void SetTrigger(bool on);

 protected:
  Collider();

  /// Brings the solid up to date with the node, and into or out of the world.
  void Refresh();

 private:
  friend class RigidBody;
  friend class Solid;

  /// Gives the solid the node's pose and scale.
  virtual void Fit() = 0;
  void Withdraw();

  void OnEnable() override { Refresh(); }
  void OnDisable() override { Withdraw(); }
  void OnMoved() override;
  void OnLayerChanged() override { Refresh(); }

  std::unique_ptr<Solid> solid;
  RigidBody* body = nullptr;
};

class BoxCollider final : public Collider {
 public:
  /// In the node's own space.
  explicit BoxCollider(Vec3 boxCenter = Vec3(0), Vec3 boxSize = Vec3(1)) : center(boxCenter), size(boxSize) {}

  Vec3 Center() const { return center; }
  Vec3 Size() const { return size; }

 private:
  void Fit() override;
  void OnCreate() override;
  void OnDestroy() override;

  Vec3 center;
  Vec3 size;
};

/// Many static boxes as one collider, on a node that is neither turned nor scaled.
class BoxSetCollider final : public Collider {
 public:
  /// In the node's own space. With no boxes there is nothing to hit.
  void SetBoxes(std::span<const Bounds> boxes);

 private:
  void Fit() override;
};
