#pragma once

#include <vector>

#include "platform/core/math.h"

/// What the vacuum's parts share: its stats, its tank and what it is doing in this frame.
struct VacuumState {
  /// Of the tube that it sucks from, and so of the cone at the end of its range.
  static constexpr float Radius = 0.35f;

  int Stored() const { return static_cast<int>(storedTiers.size()); }
  bool Full() const { return Stored() >= capacity; }

  float range = 2.6f;
  /// Half the cone's angle.
  float coneAngle = 8;
  int capacity = 60;
  /// Cubes sucked in a second.
  float flowRate = 8;

  /// The rock tier of each cube in the tank. The last one leaves first.
  std::vector<int> storedTiers;

  /// The motor's ramp, 0..1.
  float power = 0;
  bool sucking = false;
  bool blowing = false;
  /// The player tries to suck with a full tank.
  bool fullWarning = false;
};

/// Where the gun is in this frame, in the world.
struct Muzzle {
  Vec3 eye;
  Vec3 view;
  Vec3 tip;
  /// From the tip to the point of the view's axis that lies the range away.
  Vec3 direction;
};
