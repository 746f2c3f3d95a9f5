/*
 * Emits, moves and draws the particles of one node. Each late update runs `Advance`, which emits
 * what the rate has earned, moves every particle and then removes the dead; `Play` may run it many
 * times over to prewarm. `OnDraw` turns the survivors into a single mesh. Particles are stored in
 * the world's space or the node's, as `worldSpace` says, and `SpaceToWorld` bridges the two.
 */
#include "platform/particles/particle_system.h"

#include <utility>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/particles/internal/geometry.h"
#include "platform/particles/internal/motion.h"
#include "platform/render/draw_list.h"
#include "platform/scene/node.h"

namespace {

constexpr float PrewarmStep = 0.1f;
const Mat4 Identity;

struct Launch {
  Vec3 position;
  Vec3 direction = Axis::Forward;
};

// One point in the disc sets both the place on the base and the lean. The middle goes straight
// along z, and the rim leans out by the full angle.
Launch FromCone(const EmitterShape& cone) {
  const Vec2 across = Random::InUnitDisc();
  const float angle = cone.angle * DegToRad;
  const Vec3 direction = Normalized(Vec3(across * std::sin(angle), std::cos(angle)));
  const float along = cone.kind == EmitterShape::Kind::ConeVolume ? Random::Range(0, cone.length) : 0;
  return {Vec3(across * cone.radius, 0) + direction * along, direction};
}

Launch FromShape(const EmitterShape& shape) {
  switch (shape.kind) {
    case EmitterShape::Kind::Point: break;
    case EmitterShape::Kind::Sphere: {
      const Vec3 direction = Random::OnUnitSphere();
      // The cube root spreads births evenly through the volume: half the radius holds an eighth of
      // it, and a draw of 0.125 gives just that half.
      return {direction * (shape.radius * std::cbrt(Random::Value())), direction};
    }
    case EmitterShape::Kind::Box:
      return {(Vec3{Random::Value(), Random::Value(), Random::Value()} - 0.5f) * shape.boxSize};
    case EmitterShape::Kind::ConeBase:
    case EmitterShape::Kind::ConeVolume: return FromCone(shape);
  }
  return {};
}

Vec3 DrawThree(const Spread& spread) { return {spread.Draw(), spread.Draw(), spread.Draw()}; }

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings initialSettings) : settings(std::move(initialSettings)) {}

void ParticleSystem::Play() {
  // `playing` is set before the prewarm, since `Advance` emits nothing without it. A system that
  // already plays is left alone.
  if (std::exchange(playing, true) || !settings.prewarm) return;
  // Rounded up to cover the longest lifetime: 0.25 seconds takes 3 steps.
  for (int step = CeilToInt(settings.lifetime.max / PrewarmStep); step > 0; --step) Advance(PrewarmStep);
}

void ParticleSystem::Stop() { playing = false; }

bool ParticleSystem::Playing() const { return playing; }

void ParticleSystem::Clear() { particles.clear(); }

int ParticleSystem::Count() const { return static_cast<int>(particles.size()); }

void ParticleSystem::Emit(const Birth& birth) {
  // A lifetime of zero would also make `Progress` divide by zero.
  if (Count() >= settings.capacity || birth.lifetime <= 0) return;
  // `motion` starts as the velocity, so a streak has a direction before its first move.
  particles.push_back({.position = birth.position,
                       .velocity = birth.velocity,
                       .motion = birth.velocity,
                       .rotation = DrawThree(settings.rotation),
                       .spin = DrawThree(settings.spin),
                       .color = birth.color,
                       .size = birth.size,
                       .lifetime = birth.lifetime,
                       .tile = Random::Index(settings.tiles * settings.tiles)});
}

void ParticleSystem::EmitAt(Vec3 position, int count) {
  // In the node's space the node's rotation is left out here, because `SpaceToWorld` applies it
  // later.
  const Quat turn = (settings.worldSpace ? Owner().Rotation() : Quat()) * settings.shape.rotation;
  for (int i = 0; i < count; ++i) {
    const Launch launch = FromShape(settings.shape);
    Emit({.position = position + turn * launch.position,
          .velocity = turn * launch.direction * settings.speed.Draw(),
          .size = settings.size.Draw(),
          .lifetime = settings.lifetime.Draw(),
          .color = Lerp(settings.color, settings.otherColor.value_or(settings.color), Random::Value())});
  }
}

void ParticleSystem::KillWhere(const std::function<bool(Vec3 position)>& test) {
  // The test receives positions as stored, in the system's own space.
  std::erase_if(particles, [&](const Particle& particle) { return test(particle.position); });
}

Mat4 ParticleSystem::SpaceToWorld() const {
  return settings.worldSpace ? Identity : Compose(Owner().Position(), Owner().Rotation(), Vec3(1));
}

void ParticleSystem::OnLateUpdate() {
  // A stopped system runs on until its last particle dies, and nothing moves while game time
  // stands still.
  if (Time::Delta() > 0 && (playing || !particles.empty())) Advance(Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
  clock += seconds;
  const Vec3 origin = settings.worldSpace ? Owner().Position() : Vec3();
  if (playing) {
    // Carries fractions between frames. At 50 a second and steps of 0.016, each step earns 0.8:
    // the first emits none, the second reaches 1.6, emits one and keeps 0.6.
    owed += settings.rate.Draw() * seconds;
    const int due = FloorToInt(owed);
    owed -= due;
    EmitAt(origin, due);
  }

  const Vec3 axis = settings.worldSpace ? Owner().Forward() : Axis::Forward;
  const ParticleMotion motion{settings, seconds, clock, SpaceToWorld(), origin, axis};
  // Newborn particles move in this step too.
  for (Particle& particle : particles) motion.Move(particle);
  // Comes after the moves, so life lost in a hit counts at once, and what is drawn is still short
  // of its lifetime.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::OnDraw(DrawList& list) {
  if (particles.empty()) return;
  // The vertices are already in world space, hence the identity transform below.
  drawn.Set(ParticleGeometry(particles, settings, SpaceToWorld(), list.cameraPosition, list.cameraRotation));
  list.Add({.mesh = &drawn,
            .material = settings.material.get(),
            .transforms = {&Identity, 1},
            .bounds = drawn.LocalBounds(),
            .castsShadows = false,
            .receivesShadows = false});
}
