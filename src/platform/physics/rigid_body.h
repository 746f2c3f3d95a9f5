#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/scene/component.h"

class BoxCollider;
class Collider;
class Motion;

/// A body's first touch of another collider.
struct Contact {
  Collider& other;
  /// From before the two met.
  Vec3 relativeVelocity;
};

/// Lets physics move the node, by the shape of the node's `BoxCollider` (added before or after). Writing the node's
/// pose or scale moves or resizes the body.
class RigidBody final : public PlatformComponent {
 public:
  struct Setup {
    float mass = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    /// The fastest that it is pushed out of something that it overlaps.
    float maxDepenetrationSpeed = 10;
    /// It falls asleep below this kinetic energy for each kilogram.
    float sleepThreshold = 0.005f;
    bool kinematic = false;
    bool interpolated = true;
    bool continuous = false;
  };

  explicit RigidBody(const Setup& setup);
  ~RigidBody() override;

  Collider* Shape() const;

  /// As of the last step. The node's pose, which is drawn, trails it while the body is interpolated.
  Vec3 Position() const;
  Quat Rotation() const;

  Vec3 Velocity() const;
  /// Also wakes the body.
  void SetVelocity(Vec3 velocity);
  /// Radians a second.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  /// Acts over the next step, whatever the mass.
  void Accelerate(Vec3 acceleration);
  /// Adds a speed away from the centre that falls linearly to nothing at the radius. `lift` lowers the point that the
  /// push comes from.
  void Explode(float speed, Vec3 center, float radius, float lift);
  void Wake();

  /// A kinematic body goes only where its node is put.
  bool Kinematic() const;
  void SetKinematic(bool on);
  bool UsesGravity() const;
  void SetUsesGravity(bool on);
  void SetInterpolated(bool on);
  /// No body passes through a static collider. Continuous detection also keeps a fast one from sinking deep into it.
  bool Continuous() const;
  void SetContinuous(bool on);

 private:
  friend class BoxCollider;

  /// Physics moves it: it runs and is not kinematic.
  bool Simulated() const;
  void SetShape(BoxCollider* box);
  void RefreshSimulated();
  void HandOverShape(bool toPhysics);

  void OnCreate() override;
  void OnEnable() override { RefreshSimulated(); }
  void OnDisable() override { RefreshSimulated(); }
  void OnMoved() override;
  void OnDestroy() override { SetShape(nullptr); }

  std::unique_ptr<Motion> motion;
  BoxCollider* shape = nullptr;
};
