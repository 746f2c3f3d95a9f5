#pragma once

#include <BulletCollision/CollisionDispatch/btUnionFind.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <vector>

#include "platform/physics/internal/collision_space.h"
#include "platform/physics/internal/motion.h"

/// Steps the bodies with Bullet's broadphase, contacts and solver. Bullet's own world class is left out: it visits
/// every static collider several times a step, and searches every pair at each removal.
class PhysicsWorld {
 public:
  static PhysicsWorld& Get();
  static void Reset();

  void Add(Motion& motion);
  void Remove(Motion& motion);

  void Step();
  void Interpolate(float stepFraction);

  CollisionSpace space;
  std::vector<Solid*> triggers;

 private:
  struct NewContact {
    Ref<Collider> own;
    Ref<Collider> other;
    Vec3 relativeVelocity;
  };

  void GatherTouching();
  void NoteTouch(const Solid& own, const Solid& other);
  void SleepOrWakeIslands();
  void Solve();
  void ReportContacts();
  void ReportTriggers();

  std::vector<Motion*> motions;
  btSequentialImpulseConstraintSolver solver;

  // Of one step; members only to keep their memory.
  std::vector<btPersistentManifold*> manifolds;
  std::vector<btCollisionObject*> awake;
  std::vector<NewContact> newContacts;
  btUnionFind islands;
  std::vector<bool> restless;
};
