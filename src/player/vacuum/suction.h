#pragma once

#include <utility>
#include <vector>

#include "platform/core/ref.h"
#include "player/vacuum/vacuum_state.h"

class RigidBody;

/// A cube's way into the tank. It is grabbed and pulled in as a weightless body, then captured near the gun, flown
/// into the tip by hand and collected.
class Suction {
 public:
  /// Where the view's axis within the range first meets rock, a moving cube or a pile, seen through props. Without a
  /// debris pool, piles are not looked for.
  static Vec3 AimPoint(const Muzzle& muzzle, float range);

  void Suck(const VacuumState& vacuum, const Muzzle& muzzle);
  /// Lets the grabbed cubes fall. The captured ones fly on.
  void ReleaseGrabbed();
  /// Once a frame.
  void FlyIn(VacuumState& vacuum, Vec3 tip);

  int InFlight() const { return static_cast<int>(inflight.size()); }
  int Collected() const { return collected; }

  /// The most that a grabbed cube's velocity changes in a second.
  float pullAccel = 70;
  float maxPullSpeed = 9;

 private:
  struct Grabbed {
    Ref<RigidBody> rb;
    double at = 0;
  };
  struct Inflight {
    Ref<RigidBody> rb;
    Vec3 from;
    float scale = 1;
    /// Progress, 0..1.
    float t = 0;
  };

  int Room(const VacuumState& vacuum) const { return vacuum.capacity - vacuum.Stored() - InFlight(); }
  int GrabsLeft(const VacuumState& vacuum) const;
  bool Holds(RigidBody& cube) const;
  void GrabNearAim(const VacuumState& vacuum, const Muzzle& muzzle);
  void Grab(RigidBody& cube);
  /// Captures the grabbed cubes that are due, pulls the others in, and forgets the ones that have left play.
  void Reel(const VacuumState& vacuum, const Muzzle& muzzle);
  bool CaptureDue(const Grabbed& cube, const VacuumState& vacuum, const Muzzle& muzzle) const;
  void Capture(RigidBody& cube);
  void Pull(RigidBody& cube, const VacuumState& vacuum, const Muzzle& muzzle) const;
  void Collect(RigidBody& cube, VacuumState& vacuum);

  std::vector<Grabbed> grabbed;
  std::vector<Inflight> inflight;
  /// Token buckets that the flow rate refills.
  float grabAccum = 1;
  float captureAccum = 1;
  int collected = 0;
  // Scratch, kept for its memory.
  std::vector<std::pair<float, RigidBody*>> near;
  std::vector<RigidBody*> woken;
  std::vector<Grabbed> grabList;
};
