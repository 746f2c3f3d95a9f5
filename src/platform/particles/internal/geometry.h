#pragma once

#include <span>

#include "platform/particles/particle.h"
#include "platform/particles/particle_settings.h"

/// All of a system's particles as one mesh in world space, turned to a camera.
MeshData ParticleGeometry(std::span<const Particle> particles, const ParticleSettings& settings, const Mat4& toWorld,
                          Vec3 cameraPosition, Quat cameraRotation);
