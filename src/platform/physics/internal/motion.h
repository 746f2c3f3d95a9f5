#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <vector>

#include "platform/physics/rigid_body.h"

class CollisionSpace;
class Solid;

/// A body as the simulation sees it, and the link between its simulated pose and its node's drawn one.
class Motion {
 public:
  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  Motion(RigidBody& owner, const RigidBody::Setup& initial);

  /// Begins at the node's pose, awake.
  void Start();
  /// Takes over whichever of position, rotation and scale the game has written to the node.
  void FollowNode();
  /// Takes on the size of a box collider, whose solid it moves from now on. Null for none.
  void Carry(BoxCollider* box);
  const Pose& Current() const { return current; }

  /// Damping, gravity and the game's accelerations, ahead of the solver.
  void BeginStep();
  /// Moves by the velocities that the solver left.
  void Advance(CollisionSpace& space);
  void Draw(float stepFraction);

  void Wake();
  /// Unlike `Wake`, this leaves the body drowsy.
  void SetAsleep(bool on);
  bool Asleep() const { return asleep; }
  /// It has been slow for long enough to sleep, if all that it touches has too.
  bool Drowsy() const;

  RigidBody& body;
  RigidBody::Setup setup;
  bool usesGravity = true;
  btRigidBody rigid;
  /// Its place in the world's list while physics moves it.
  int index = -1;
  std::vector<Ref<Collider>> touching;
  std::vector<Ref<Collider>> touchedBefore;
  /// How far it is inside anything static as this step begins.
  float staticDepth = 0;

 private:
  void Fit();
  /// Where the middle of the box ends on its way to a goal, given that it may not enter anything static.
  Vec3 KeptOutOfStatics(Vec3 goal, const CollisionSpace& space) const;
  float EnergyPerKilogram() const;

  BoxCollider* collider = nullptr;
  Solid* solid = nullptr;
  Pose previous;
  Pose current;
  /// What the node held when it was last written or read. A difference from it is the game's doing.
  Pose drawn;
  Vec3 scale{1};
  /// From the node's origin to the middle of the box, scaled.
  Vec3 massOffset;
  float slowTime = 0;
  bool asleep = false;
  bool drawnAsleep = false;
  bool drawing = false;
};
