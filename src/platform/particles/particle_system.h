#pragma once

#include <functional>
#include <vector>

#include "platform/particles/particle.h"
#include "platform/particles/particle_settings.h"
#include "platform/render/visual.h"

/// Moves and draws particles in game time. It begins stopped, and neither casts nor receives shadows.
class ParticleSystem final : public Visual {
 public:
  /// In the system's own space: the world's or the node's.
  struct Birth {
    Vec3 position;
    Vec3 velocity;
    float size = 1;
    float lifetime = 1;
    Color color;
  };

  explicit ParticleSystem(ParticleSettings initialSettings);

  /// Emits at the settings' rate until stopped.
  void Play();
  /// Live particles finish their lives.
  void Stop();
  bool Playing() const;
  void Clear();

  /// Nothing is born beyond the capacity.
  void Emit(const Birth& birth);
  /// Particles as the settings make them, with the shape moved to a position.
  void EmitAt(Vec3 position, int count);
  /// Ends the particles for which the test of their position holds.
  void KillWhere(const std::function<bool(Vec3 position)>& test);
  int Count() const;

  ParticleSettings settings;

 private:
  void OnLateUpdate() override;
  void OnDraw(DrawList& list) override;

  /// Particles ignore the node's scale.
  Mat4 SpaceToWorld() const;
  void Advance(float seconds);

  std::vector<Particle> particles;
  Mesh drawn;
  /// The part of a particle that the rate has earned so far.
  float owed = 0;
  float clock = 0;
  bool playing = false;
};
