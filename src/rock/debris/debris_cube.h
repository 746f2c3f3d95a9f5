#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

class MeshRenderer;

/// Where a cube is and what it is made of.
struct CubePose {
  Vec3 position;
  Quat rotation;
  /// The length of its edge.
  float scale = 0;
  int tier = 1;
};

/// The unit cube of a tier from 1 to 10. As on the walls, the tier reaches the shader in uv1.w.
const MeshPtr& CubeMesh(int tier);

inline constexpr PhysicsMaterial DebrisSurface{.bounciness = 0.12f, .dynamicFriction = 0.7f, .staticFriction = 0.8f};

/// One pooled body, and what the pool knows about the cube that it stands for just now.
class DebrisCube final : public Component {
 public:
  /// An inactive node "Debris".
  static DebrisCube& Create(Node& parent, const MaterialPtr& material);
  /// Null for a body that is no cube.
  static DebrisCube* Of(const RigidBody& body);

  /// Begins a new life at rest, and forgets all that was planned for the last.
  void Activate(const CubePose& pose);
  /// Throws it, without friction at first so that it slides out of its hole.
  void Launch(Vec3 velocity);
  void KickLater(Vec3 kick, float delay) { life.kick = {Time::Now() + delay, kick}; }
  void Jolt() { life.joltedAt = Time::Now(); }
  /// Once a physics step: the kick and the end of the slide, when they are due.
  void RunTimers();

  /// Once a physics step: whether it has lain still and undisturbed for long enough to rest.
  bool WatchStillness();
  void ForgetStillness() { life.still.reset(); }
  /// Seconds since it was activated.
  double Age() const { return Time::Now() - life.activatedAt; }

  RigidBody& Body() const { return *body; }
  /// As it is drawn.
  CubePose Pose() const;
  float Scale() const;
  /// Outlasts the cube's return to the pool.
  int Tier() const { return tier; }

 private:
  friend class DebrisBodies;

  struct Kick {
    double at;
    Vec3 velocity;
  };
  struct StillMark {
    Vec3 position;
    Quat rotation;
    double since;
  };
  struct Life {
    double activatedAt = 0;
    std::optional<double> joltedAt;
    std::optional<double> slidingUntil;
    std::optional<Kick> kick;
    std::optional<StillMark> still;
  };

  MeshRenderer* renderer = nullptr;
  BoxCollider* collider = nullptr;
  RigidBody* body = nullptr;
  int tier = 1;
  Life life;
  /// Its place among the live cubes, while it is one.
  std::optional<std::size_t> liveIndex;
};
