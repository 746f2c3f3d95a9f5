/*
 * Advances a particle by one step of time. Gravity, drag and hits change its lasting velocity,
 * while swirl and noise join only the motion of this step. All of it is reckoned in the system's
 * own space, so gravity and hit normals are brought in from the world, and the ray is cast out
 * into it.
 */
#include "platform/particles/internal/motion.h"

#include "platform/core/noise.h"
#include "platform/physics/physics.h"

namespace {
/// A cast misses the collider that it starts in, so a particle is always left this far outside.
constexpr float Clearance = 0.001f;
}  // namespace

void ParticleMotion::Move(Particle& particle) const {
  particle.age += seconds;
  particle.rotation += particle.spin * seconds;
  particle.velocity -= FromWorld(Axis::Up) * (Physics::Gravity * settings.gravity * seconds);
  // Exponential, so two half steps slow a particle as much as one whole step.
  particle.velocity *= std::exp(-settings.drag * seconds);
  particle.motion = (particle.velocity + Swirl(particle.position)) * settings.speedOverLife.At(particle.Progress());
  if (settings.noise) particle.motion += Turbulence(particle.position);
  if (!settings.collision || !Bounce(particle)) particle.position += particle.motion * seconds;
}

// Multiplying from the left applies the transpose, which undoes a rotation as long as the matrix
// does not scale.
Vec3 ParticleMotion::FromWorld(Vec3 direction) const { return Vec3(Vec4(direction, 0) * toWorld); }

Vec3 ParticleMotion::Swirl(Vec3 position) const {
  const Vec3 offset = position - origin;
  // The cross product grows with the distance from the axis, which makes `orbitSpeed` an angular
  // speed.
  return Normalized(offset) * settings.radialSpeed + Cross(axis, offset) * settings.orbitSpeed;
}

Vec3 ParticleMotion::Turbulence(Vec3 position) const {
  // Each axis is pushed by the noise across the other two, so the flow neither gathers particles nor parts them.
  const Vec3 at = position * settings.noise->frequency + clock * settings.noise->scrollSpeed;
  const Vec3 noise(Perlin(at.y, at.z), Perlin(at.z + 17.3f, at.x), Perlin(at.x, at.y + 41.7f));
  return (noise * 2.0f - 1.0f) * settings.noise->strength;
}

bool ParticleMotion::Bounce(Particle& particle) const {
  const ParticleCollision& collision = *settings.collision;
  const float radius = particle.size * 0.5f * collision.radiusScale + Clearance;
  const Vec3 step = TransformVector(toWorld, particle.motion * seconds);
  const std::optional<RayHit> hit =
      Physics::Raycast(TransformPoint(toWorld, particle.position), step, Length(step) + radius, collision.layers);
  if (!hit) return false;

  const Vec3 normal = FromWorld(hit->normal);
  particle.position = FromWorld(hit->point - Vec3(toWorld[3])) + normal * radius;
  // Only speed into the surface is turned back. At -2 along the normal with bounce 0.5, this adds
  // 3 and leaves 1 outward.
  particle.velocity -= normal * (std::min(Dot(particle.velocity, normal), 0.0f) * (1 + collision.bounce.Draw()));
  particle.velocity *= 1 - collision.dampen.Draw();
  particle.age += particle.lifetime * collision.lifetimeLoss;
  return true;
}
