#pragma once

#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/core/bounds.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "player/shredder_till.h"

class ParticleSystem;
class RigidBody;
class SoundSource;

/// The machine that grinds the cubes and treasures that fall into its mouth, and pays for them.
class Shredder final : public Component {
 public:
  /// It works without any of these.
  struct Parts {
    /// What shakes.
    Ref<Node> visual;
    /// Children of the shredder, side by side along z, that turn about their own x axis.
    std::vector<Ref<Node>> rollers;
    SoundClipPtr humClip;
    MaterialPtr dustMaterial;
  };

  explicit Shredder(Parts machineParts) : parts(std::move(machineParts)) {}

  /// Starts to draw in the collider's body, if that is a loose cube or a treasure.
  void Catch(Collider& collider);

  int valuePerCube = 1;
  /// Degrees a second.
  float rollerSpeed = 160;

 private:
  struct Grind {
    Ref<RigidBody> rb;
    Vec3 from;
    Vec3 nip;
    float scale = 1;
    /// Progress, 0..1.
    float t = 0;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;
  void OnUpdate() override;

  void SetUpRollers();
  /// Both return whether the body is still in their care.
  bool Feed(RigidBody& body);
  bool Advance(Grind& grind);
  void Pull(RigidBody& body, Vec3 local);
  void StartGrinding(RigidBody& body, Vec3 local);
  void Pay(RigidBody& body, Vec3 at);
  void EmitChips(Vec3 at, int count);
  void Animate();

  Parts parts;
  ShredderTill till;
  std::vector<Ref<RigidBody>> feeding;
  std::vector<Grind> grinding;
  /// The local z of each gap between a pair of rollers.
  std::vector<float> nipZ;
  Bounds noRest;
  double nextWake = 0;
  std::int64_t soundFrame = -1;
  /// The jolt of the last payment, 0..1.
  float thump = 0;
  Vec3 visualRest;
  SoundSource* hum = nullptr;
  ParticleSystem* chips = nullptr;
};
