#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

class CharacterController;

/// The player's body: it looks, walks, runs, crouches and jumps. Its node needs a `CharacterController`, and has its
/// origin at the feet.
class PlayerController final : public Component {
 public:
  static constexpr float StandHeight = 1.8f;
  static constexpr float CrouchHeight = 1.15f;
  static constexpr float StandEye = 1.6f;
  static constexpr float CrouchEye = 0.95f;
  static constexpr float BodyRadius = 0.16f;

  // Added to the devices' input, for driving the body from a debugger. A jump is cleared once it is read.
  static inline Vec2 DebugMove;
  static inline bool DebugCrouch = false;
  static inline bool DebugRun = false;
  static inline bool DebugJump = false;

  /// A screen covers the game.
  static bool OverlayOpen();
  /// Locks the cursor while a run is being played with no screen over it, and frees it otherwise.
  static void RelockCursor();

  /// The new view shows from the next frame on.
  void Teleport(Vec3 position, float newYaw, float newPitch);
  void SetLook(float newYaw, float newPitch);
  /// 0 faces north and 90 east. It is never wrapped.
  float Yaw() const { return yaw; }
  /// Positive looks down.
  float Pitch() const { return pitch; }

  /// By wish, or held down by a low ceiling.
  bool Crouching() const { return crouching; }
  /// Past half of the run blend. Not `Component::Running`, which it hides: a body is always running in that sense.
  bool Running() const { return sprint > 0.5f; }
  /// Over the ground, as of the last move.
  Vec3 GroundVelocity() const { return groundVelocity; }

  /// The child that carries the camera, the pitch and the eye height.
  Ref<Node> cameraPivot;
  float walkSpeed = 3.5f;
  /// Degrees for each pixel.
  float mouseSensitivity = 0.08f;
  float gravity = -20;
  float jumpHeight = 0.9f;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  void Look();
  Vec3 WishedDirection() const;
  void Crouch(bool wanted);
  void FitToCrouch();
  bool HasHeadroom() const;
  void Sprint(Vec3 direction);
  void Fall();
  void Walk(Vec3 direction);
  void PlayFootsteps(float distance);
  void ScootDebris();

  CharacterController* cc = nullptr;
  float yaw = 0;
  float pitch = 0;
  float verticalVelocity = 0;
  Vec3 groundVelocity;
  bool crouching = false;
  /// Blends, 0..1.
  float crouch = 0;
  float sprint = 0;
  float stepDistance = 0;
  double nextScoot = 0;
};
