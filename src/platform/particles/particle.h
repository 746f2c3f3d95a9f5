#pragma once

#include "platform/core/color.h"

/// One live particle, in its system's own space.
struct Particle {
  /// From 0 at birth to 1 at death.
  float Progress() const { return age / lifetime; }

  Vec3 position;
  /// Its own, which gravity, drag and hits change.
  Vec3 velocity;
  /// The velocity that it last moved at, with the swirl and the noise.
  Vec3 motion;
  /// Radians, and radians a second. A flat particle uses only z.
  Vec3 rotation;
  Vec3 spin;
  Color color;
  float size = 1;
  float age = 0;
  float lifetime = 1;
  int tile = 0;
};
