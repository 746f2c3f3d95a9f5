#pragma once

#include "player/vacuum/vacuum_state.h"

/// Empties the vacuum's tank as fresh cubes, as fast as physics can bear.
class Blower {
 public:
  /// In every frame of a burst.
  void Eject(VacuumState& vacuum, const Muzzle& muzzle);
  void EndBurst();

  float ejectSpeed = 7.5f;

 private:
  /// How many cubes may leave in this frame.
  int Allowance();

  /// Cubes owed.
  float ejectAccum = 0;
  int ejectedThisBurst = 0;
  double nextTrickle = 0;
};
