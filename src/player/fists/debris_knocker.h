#pragma once

#include "platform/core/math.h"

class ArmSkeleton;

/// Knocks the cubes in a punching arm's way aside. The arm itself has no collider.
class DebrisKnocker {
 public:
  static constexpr float FistRadius = 0.07f;

  /// Once a frame, with the arm in its place.
  void Tick(const ArmSkeleton& arm, bool punching, float dt);

 private:
  Vec3 lastFist;
  bool wasPunching = false;
};
