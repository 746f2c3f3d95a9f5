#pragma once

#include <optional>

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "player/explosives/charge_mount.h"

class Light;

/// A lit bundle of dynamite. It falls when the rock behind it goes, and explodes when its fuse is spent.
class Dynamite final : public Component {
 public:
  /// The burning end, in the fuse's own space.
  static inline const Vec3 FuseEnd{0.003f, 0.067f, 0.045f};
  static constexpr float Fuse = 3;
  static constexpr float Radius = 0.8f;
  static constexpr float Damage = 300;
  /// The share of the broken cells that leave no cube.
  static constexpr float DustShare = 0.45f;
  /// How far away a charge of either kind can be placed.
  static constexpr float Reach = 2;
  static constexpr float StandOff = 0.03f;

  /// The rock within reach that the eye looks at.
  static std::optional<SurfaceSpot> Find(const Node& eye);
  /// Spends one of the player's bundles, if there is one and rock to put it on.
  static bool TryPlace(const Node& eye);
  static Dynamite& Place(SurfaceSpot spot);
  /// Adds the model below the root. Returns its fuse, or null when it has none.
  static Node* BuildBundle(Node& root);

  /// The blast of both kinds of charge.
  static void Detonate(Vec3 centre, Vec3 normal, float radius, float damage, float dust);
  /// A new material for soft round particles.
  static MaterialPtr Particles(bool additive);

  explicit Dynamite(Vec3 surfaceNormal) : normal(surfaceNormal) {}

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void Fall();
  void Burn();

  Vec3 normal;
  float age = 0;
  bool falling = false;
  double nextSupportCheck = 0;
  float flick = 1;
  Node* fuse = nullptr;
  /// Follows the fuse's burning end.
  Node* tip = nullptr;
  Node* bead = nullptr;
  Light* spark = nullptr;
};
