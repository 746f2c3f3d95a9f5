#pragma once

#include "platform/particles/particle.h"
#include "platform/particles/particle_settings.h"

/// Moves the particles of one system through one span of time.
struct ParticleMotion {
  void Move(Particle& particle) const;

  const ParticleSettings& settings;
  float seconds;
  /// The system's age, which scrolls the noise.
  float clock;
  /// From the system's own space to the world's; it does not scale.
  Mat4 toWorld;
  /// The node's origin and z axis, in the system's own space.
  Vec3 origin;
  Vec3 axis;

 private:
  Vec3 FromWorld(Vec3 direction) const;
  Vec3 Swirl(Vec3 position) const;
  Vec3 Turbulence(Vec3 position) const;
  bool Bounce(Particle& particle) const;
};
