#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/render/material.h"
#include "player/fists/arm_skeleton.h"
#include "player/fists/debris_knocker.h"
#include "player/fists/punch_stroke.h"

class Camera;

/// One first-person arm, below the camera. It slides towards a punch's target for as long as its open end stays out of
/// sight, and stretches its forearm for the rest of the way.
class AnimatedHand {
 public:
  struct WorldPose {
    Vec3 position;
    Quat rotation;
  };

  // The right arm's model at rest, in the camera's space, and how much it is widened.
  static inline const Vec3 RestPos{0.1798107f, -0.1854271f, 0.3433737f};
  static inline const Vec3 RestEuler{15.475f, 167.346f, 12.144f};
  static constexpr float Thickness = 1.7f;

  static constexpr float FistRadius = DebrisKnocker::FistRadius;
  /// The longest thrust, in metres.
  static inline float MaxReach = 1.75f;

  /// `handSide` is 1 for the right arm and -1 for the left. Without a material the model keeps its own.
  AnimatedHand(const Model& model, const MaterialPtr& material, Node& camera, float handSide);

  void SetVisible(bool on);
  /// An arm without its skin still moves, and so still carries the gun.
  void SetSkinVisible(bool on);
  // Both cut a punch short, so that it never lands.
  void SetHolding(bool on);
  void SetCarrying(bool on);
  /// Widens the arm about the line from its wrist to its hand.
  void SetThickness(float factor);

  /// `impact` is called from `Tick` when the fist arrives. A short `interval` between punches hurries the motion.
  void StartPunch(Vec3 worldTarget, std::function<void()> impact, float interval);
  /// An arm on its way back is free to punch again.
  bool Busy() const { return stroke.Busy(); }
  /// Once a frame. `bob` lifts the arm, and `time` drives its idle sway.
  void Tick(float dt, float bob, double time);

  Vec3 FistFront() const { return skeleton.FistFront(); }
  /// Where the fist's front would be if the arm were at rest.
  Vec3 RestFist() const;
  /// Takes a pose in the camera's space along with the arm's present motion.
  WorldPose Carry(Vec3 position, Quat rotation) const;
  /// Of a handle in the hand, with its y axis across the knuckles.
  WorldPose GripPose() const;

  // In the camera's space. The first two move the whole arm; the last moves the fist by stretching.
  Vec3 extraOffset;
  Vec3 extraEuler;
  Vec3 windUp;

 private:
  void ApplyPose();
  void Place();
  void Slide(Vec3 displacement);
  float SlideMax();
  float SlideLimit(const Camera& camera, Vec3 move) const;
  Vec3 WallPushBack() const;

  Node& cam;
  float side;
  // Each is the parent of the next. The last two thicken the model, which lies below them.
  Node& root;
  Node& offset;
  Node& thick;
  Node& pivot;
  ArmSkeleton skeleton;
  /// In the space of `offset`.
  std::vector<Vec3> cutRing;
  Vec3 restFist;
  bool holding = false;
  bool carrying = false;

  PunchStroke stroke;
  /// The fist's whole way in this punch, in the camera's space, and how much of it the arm may slide.
  Vec3 thrust;
  float slideMax = 0;
  /// The field of view that the slide was worked out for.
  std::optional<float> slideFov;
  std::function<void()> onImpact;
  DebrisKnocker knocker;
};
