#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

/// An armed block of C4. It explodes when its time is up, or as soon as the rock behind it goes.
class C4 final : public Component {
 public:
  // The model's pose below the charge.
  static inline const Vec3 ModelAt{0, 0, -0.066f};
  static inline const Quat ModelTurn = Euler(-90, 0, 0);

  static constexpr float Fuse = 4;
  static constexpr float Radius = 1.25f;
  static constexpr float Damage = 1000;
  /// The share of the broken cells that leave no cube.
  static constexpr float DustShare = 0.15f;

  /// Spends one of the player's blocks, if there is one and rock to put it on.
  static bool TryPlace(const Node& eye);
  /// Adds the model below the root. Returns its LED.
  static Node& BuildBlock(Node& root);

  explicit C4(Vec3 surfaceNormal) : normal(surfaceNormal) {}

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Vec3 normal;
  float age = 0;
  Node* led = nullptr;
};
