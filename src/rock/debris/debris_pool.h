#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/bounds.h"
#include "platform/scene/component.h"
#include "rock/game_layers.h"

class DebrisBodies;
struct CubePose;
class Material;
class RestPiles;
class RigidBody;

/// Owns every cube of broken rock. A cube is either a live physics body or, once it lies still, a rest record: drawn,
/// but unknown to physics until something comes near or wakes it.
///
/// A body's node is named "Debris" and carries a `MeshRenderer` and a `BoxCollider`; its scale is the cube's edge.
/// Bodies are never destroyed: a returned one has an inactive node, and is later used again for another cube.
class DebrisPool final : public Component {
 public:
  static inline Ref<DebrisPool> I;
  /// No body comes to rest inside these.
  static inline std::vector<Bounds> NoRestZones;

  /// Bodies and the boxes lent to resting cubes; bodies alone.
  static constexpr LayerBits LayerMask = QueryMask::Debris;
  static constexpr LayerBits MovingMask = QueryMask::MovingDebris;
  static constexpr int NoLimit = std::numeric_limits<int>::max();
  /// Bounds the work of one wake. What it does not reach stays at rest until the next disturbance.
  static constexpr std::size_t MaxSpread = 400;
  /// The edge of a cube that is laid down rather than broken out: a little less than a cell.
  static constexpr float UsualScale = 0.1125f;

  using CubeVisitor = std::function<void(Vec3 position, Quat rotation, float scale, int tier, bool moving)>;

  explicit DebrisPool(std::shared_ptr<Material> cubeMaterial);
  ~DebrisPool() override;

  static void ResetStatics();

  // Bodies.

  int PhysicsCount() const;
  /// `kick` is added to the cube's velocity `kickAfter` seconds after it appears.
  void SpawnNextStep(Vec3 position, Vec3 velocity, int tier, Vec3 kick = Vec3(0), float kickAfter = 0);
  /// A fresh cube, which slides without friction at first.
  RigidBody& Spawn(Vec3 position, Vec3 velocity, int tier);
  void AddMoving(Vec3 position, Quat rotation, float scale, int tier);
  /// Nothing happens to a body that has been returned already.
  void Despawn(RigidBody& body, bool wakeAbove);
  /// 1 for a body that is no cube.
  static int TierOf(const RigidBody& body);
  /// Kinematic bodies count too. Null when there is none.
  RigidBody* NearestLive(Vec3 point, float radius, const std::function<bool(RigidBody&)>& taken = {}) const;
  /// Turns on continuous collision detection when asked to or when the body is fast.
  static void Sweep(RigidBody& body, bool now);
  /// The body was knocked by another, and may not rest for a moment.
  static void Jolted(RigidBody& body);
  /// A body hit this collider: a hard enough strike on a pile wakes it.
  void Struck(Collider& collider, float speed);

  // Resting cubes.

  int RestCount() const;
  void AddRest(Vec3 position, Quat rotation, float scale, int tier);
  /// Between these two `AddRest` is cheaper, and its cubes are neither drawn nor solid.
  void BeginBulk();
  void EndBulk();
  /// How far along the ray, whose direction is of unit length, the first resting cube lies.
  std::optional<float> RayToPile(Vec3 from, Vec3 direction, float length) const;

  // Waking. Each wake spreads to the cubes that lie on the woken one.

  /// Returns how many were woken directly. Those are thrown from the centre at the speed `push`.
  int WakeInSphere(Vec3 center, float radius, int max = NoLimit, float push = 0);
  /// Wakes exposed cubes near the line from a to b that pass `visible`, those nearest to `first` first. Appends their
  /// bodies to `woken` and returns how many.
  int WakeInTube(Vec3 a, Vec3 b, float radius, Vec3 first, int max, std::vector<RigidBody*>& woken,
                 const std::function<bool(Vec3)>& visible = {});
  /// A turned box also wakes some cubes around it. `most` counts those that the wake spreads to as well.
  void WakeInBox(Vec3 centre, Vec3 halfExtents, Quat rotation = Quat(), int most = NoLimit);
  /// How many more bodies the budget takes.
  int RoomForBodies() const { return std::max(0, physicsBudget - PhysicsCount()); }
  /// Wakes what lies on a cube that leaves its place. While the budget is full, as many as it takes and the rest once
  /// bodies have come to rest or left.
  void WakeAbove(Vec3 position, float scale);
  /// The body behind a collider, which wakes a resting cube. Null for anything static.
  RigidBody* Resolve(Collider* collider);

  // All cubes.

  /// Bodies first, then resting cubes. Kinematic bodies, which are on their way into a machine, are left out.
  void ForEachCube(const CubeVisitor& visit) const;
  /// The same cubes, copied in the same order.
  void CopyCubes(std::vector<CubePose>& moving, std::vector<CubePose>& resting) const;
  void Clear();

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnLateUpdate() override;

  /// Above this many bodies, quiet ones are laid to rest early.
  int physicsBudget = 450;

 private:
  struct PendingSpawn {
    Vec3 position;
    Vec3 velocity;
    int tier;
    Vec3 kick;
    float kickAfter;
  };

  /// Decides after a bulk load which cubes are exposed, one slot to a call, on any core.
  struct SeenJob;

  void SpawnPending();
  /// Wakes, as the budget has room, the cubes that a wake could not take for want of it.
  void WakeThoseLeft();
  void UpdatePileColliders();
  /// Wakes the cube whose box was struck, unless the strike was soft or the bodies are already too many.
  void StruckPile(Collider& collider, float speed);
  /// Null when the slot holds no cube. Wakes no more than `most` cubes, the spread included; where fewer than
  /// `MaxSpread`, the budget's, those it could not take are woken later.
  RigidBody* WakeSlot(int slot, std::size_t most = MaxSpread);
  /// As many as the budget has room for now, and the rest later.
  void WakeWithinBudget(int slot);

  std::shared_ptr<Material> material;
  std::unique_ptr<DebrisBodies> bodies;
  std::unique_ptr<RestPiles> piles;
  std::vector<PendingSpawn> pending;
  /// Resting cubes that a wake within the budget could not take. Left lying in the air, they would hang there until
  /// something struck them.
  std::vector<int> wakeLater;
  /// Goes round the live bodies, a part of them in each step.
  std::size_t touchScan = 0;
};
