/*
 * Drives a first-person body from keys, mouse and touch: view, crouch, sprint, jump, walk,
 * footsteps and the kicking aside of debris. While an overlay is open, an update only zeroes the
 * ground velocity. Otherwise the steps run in a fixed order, since later ones lean on earlier
 * ones: the view sets the axes for the wished direction, crouching rules out sprinting, both
 * blends set the walking speed, and the distance really covered feeds the footsteps and the
 * debris.
 */
#include "player/player_controller.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/run/game_session.h"
#include "game/services/settings.h"
#include "game/services/sfx.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/layers.h"
#include "platform/scene/node.h"
#include "player/fists/animated_hand.h"
#include "player/fists/punch_rig.h"
#include "player/motion.h"
#include "rock/debris/debris_pool.h"
#include "ui/screens/ending_screen.h"
#include "ui/screens/game_menu.h"
#include "ui/screens/main_menu.h"
#include "ui/screens/map_screen.h"
#include "ui/screens/note_reader.h"
#include "ui/screens/options_menu.h"
#include "ui/screens/safe_dial.h"
#include "ui/touch/android_touch_bridge.h"

namespace {

constexpr float BodySkin = 0.02f;
// Short of 90 degrees, so that the view cannot tip over backwards.
constexpr float MaxPitch = 85;

constexpr float RunFactor = 1.65f;
constexpr float CrouchFactor = 0.5f;
/// The share of the stick's travel beyond which it runs.
constexpr float RunTilt = 0.8f;
// How fast the blends change, each second.
constexpr float SprintRise = 4;
constexpr float SprintFall = 6;
constexpr float CrouchRate = 6;
constexpr float MaxCrouchForJump = 0.2f;
/// Presses a grounded body down, so that it stays grounded.
constexpr float GroundedVelocity = -2;

constexpr float StrideLength = 1.7f;
constexpr float RunStrideLength = 1.95f;
/// The share of a stride that a landing counts as.
constexpr float LandingStride = 0.7f;

constexpr float FistProbeRadius = 0.12f;

constexpr float ScootSpeed = 1.5f;
constexpr float ScootInterval = 0.16f;
constexpr float ScootRadius = 0.16f;

float KeyAxis(Key positive, Key negative) {
  return (Input::Held(positive) ? 1.f : 0) - (Input::Held(negative) ? 1.f : 0);
}

void UpdateCursor() {
  if (Input::Pressed(Key::Escape)) {
    Input::SetCursorLocked(false);
  } else if (Input::Pressed(MouseButton::Left) && !Input::CursorLocked()) {
    Input::SetCursorLocked(true);
  }
}

bool JumpWished() {
  // Cleared on every call, whatever else is pressed, so that one request gives one jump at most.
  const bool debugJump = std::exchange(PlayerController::DebugJump, false);
  return Input::Pressed(Key::Space) || debugJump || AndroidTouchBridge::ConsumeJump();
}

/// Takes out of a step whatever would push the fist into a surface, and keeps the slide along it.
Vec3 BlockByFist(Vec3 step, Vec3 feet, Vec3 fist) {
  const Vec3 origin(feet.x, fist.y, feet.z);
  const Vec3 direction = Normalized(step);
  // How far the probe must travel from the body's axis for its front to reach the front of the
  // fist. It is not positive when the fist trails behind the step, and then there is nothing to
  // block.
  const float ahead = Dot(direction, fist - origin) + AnimatedHand::FistRadius - FistProbeRadius;
  if (ahead <= 0) return step;

  const auto hit = Physics::SphereCast(origin, FistProbeRadius, direction, Length(step) + ahead, QueryMask::World);
  if (!hit) return step;
  const Vec3 normal = Normalized(Horizontal(hit->normal));
  // Only the part that goes into the surface is cancelled. A step of (0.1, 0, 0.1) against a
  // normal of (0, 0, -1) gets 0.1 of that normal added and becomes (0.1, 0, 0).
  return step + normal * std::max(-Dot(step, normal), 0.f);
}

Vec3 BlockByFists(Vec3 step, Vec3 feet) {
  const PunchRig* rig = PunchRig::I.Get();
  if (!rig || !rig->Right() || LengthSquared(step) < 1e-8f) return step;
  // The second arm tests the step that the first has already trimmed.
  for (const AnimatedHand* hand : {rig->Right(), rig->Left()}) step = BlockByFist(step, feet, hand->RestFist());
  return step;
}

}  // namespace

bool PlayerController::OverlayOpen() {
  return MainMenu::Open() || OptionsMenu::Open() || GameMenu::Open() || SafeDial::Open() || NoteReader::Open() ||
         MapScreen::Open() || EndingScreen::Open();
}

void PlayerController::RelockCursor() { Input::SetCursorLocked(!OverlayOpen() && GameSession::Playing()); }

void PlayerController::Teleport(Vec3 position, float newYaw, float newPitch) {
  Owner().SetPosition(position);
  verticalVelocity = 0;
  SetLook(newYaw, newPitch);
}

// Only stores the angles; Look applies them in the next update that no overlay holds back.
void PlayerController::SetLook(float newYaw, float newPitch) {
  yaw = newYaw;
  pitch = newPitch;
}

void PlayerController::OnCreate() {
  cc = Owner().Get<CharacterController>();
  cc->SetRadius(BodyRadius);
  cc->SetSkinWidth(BodySkin);
  // The body passes through debris instead of being stopped by it; ScootDebris does the pushing.
  if (const auto debris = LayerNames::Find("Debris")) Physics::SetLayersCollide(Owner().Layer(), *debris, false);
  Physics::SetLayersCollide(Owner().Layer(), GameLayer::FallingCharge, false);
  // Starts from the heading that the node was placed with, since Look overwrites the rotation from
  // this value.
  yaw = Heading(Owner().Rotation());
}

void PlayerController::OnEnable() {
  if (!OverlayOpen()) Input::SetCursorLocked(true);
}

// Crouch resizes the body only when the blend changes, so the first fit has to be made here.
void PlayerController::OnStart() { FitToCrouch(); }

void PlayerController::OnUpdate() {
  // Reset before the early return, so that a player in a menu counts as standing still.
  groundVelocity = Vec3(0);
  if (OverlayOpen()) return;

  UpdateCursor();
  Look();
  const Vec3 direction = WishedDirection();
  Crouch(Input::Held(Key::C) || Input::Held(Key::LeftCtrl) || AndroidTouchBridge::Crouch() || DebugCrouch);
  Sprint(direction);
  Fall();
  Walk(direction);
  ScootDebris();
}

void PlayerController::Look() {
  if (AndroidTouchBridge::Gameplay() || Input::CursorLocked()) {
    const Vec2 pixels = AndroidTouchBridge::Active() ? AndroidTouchBridge::Look() : Input::MouseDelta();
    const Vec2 turn = pixels * (mouseSensitivity * Settings::MouseSensitivity());
    yaw += turn.x;
    pitch = std::clamp(pitch + (Settings::InvertY() ? turn.y : -turn.y), -MaxPitch, MaxPitch);
  }
  // Yaw turns the whole body and pitch only the camera, so looking up or down does not tilt the
  // walking direction.
  Owner().SetRotation(Euler(0, yaw, 0));
  cameraPivot->SetLocalRotation(Euler(pitch, 0, 0));
}

Vec3 PlayerController::WishedDirection() const {
  const Vec2 wish = Vec2(KeyAxis(Key::D, Key::A), KeyAxis(Key::W, Key::S)) + DebugMove + AndroidTouchBridge::Move();
  // Two keys at once give a length of 1.41, which is cut to 1, while a half-tilted stick keeps its
  // 0.5.
  return Limited(Owner().Right() * wish.x + Owner().Forward() * wish.y, 1);
}

void PlayerController::Crouch(bool wanted) {
  // Asked all the way up: a body that is still rising may be walked under a low ceiling, and would grow into it.
  crouching = wanted || (crouch > 0 && !HasHeadroom());
  const float before = std::exchange(crouch, MoveTowards(crouch, crouching ? 1 : 0, CrouchRate * Time::Delta()));
  if (crouch != before) FitToCrouch();
}

void PlayerController::FitToCrouch() {
  const float blend = SmoothStep(crouch);
  cc->SetHeight(Lerp(StandHeight, CrouchHeight, blend));
  Vec3 eye = cameraPivot->LocalPosition();
  eye.y = Lerp(StandEye, CrouchEye, blend);
  cameraPivot->SetLocalPosition(eye);
}

bool PlayerController::HasHeadroom() const {
  // Thinner than the body and clear of its legs, so that neither a wall nor a step beside it counts.
  constexpr float LegRoom = 0.3f;
  const Vec3 feet = Owner().Position();
  // The capsule starts 0.32 plus a twentieth of the radius above the feet and ends just under
  // standing height.
  return !Physics::CapsuleTouches(feet + Axis::Up * (BodyRadius + BodySkin + LegRoom),
                                  feet + Axis::Up * (StandHeight - BodyRadius), 0.95f * BodyRadius, QueryMask::World);
}

void PlayerController::Sprint(Vec3 direction) {
  const bool wished = Input::Held(Key::LeftShift) || Input::Held(Key::RightShift) || DebugRun ||
                      Length(AndroidTouchBridge::Move()) > RunTilt;
  const bool runs = wished && !crouching && LengthSquared(direction) > 0.01f;
  // From rest, the full sprint takes 1 / 4 s to build up, and 1 / 6 s to fade.
  sprint = MoveTowards(sprint, runs ? 1 : 0, (runs ? SprintRise : SprintFall) * Time::Delta());
}

void PlayerController::Fall() {
  // Only a falling speed is replaced; a jump that still counts as grounded in its first moments
  // keeps its rise.
  if (cc->Grounded() && verticalVelocity < 0) verticalVelocity = GroundedVelocity;
  // The wish is asked for first, so a jump requested in mid-air is used up there and does not fire
  // on landing.
  if (JumpWished() && cc->Grounded() && crouch < MaxCrouchForJump)
    verticalVelocity = std::sqrt(2 * jumpHeight * -gravity);
  verticalVelocity += gravity * Time::Delta();
}

void PlayerController::Walk(Vec3 direction) {
  const float dt = Time::Delta();
  // The blends multiply, so a sprint that is still fading while the player crouches slows down
  // smoothly.
  const float speed = walkSpeed * Lerp(1.f, RunFactor, sprint) * Lerp(1.f, CrouchFactor, crouch);
  const Vec3 from = Owner().Position();
  const Vec3 step = BlockByFists(direction * (speed * dt), from);
  // A ceiling ends the rise at once; otherwise the body would hang there until gravity had used up
  // the speed.
  if (cc->Move(step + Axis::Up * (verticalVelocity * dt)).above && verticalVelocity > 0) verticalVelocity = 0;

  // Measured from where the body ended up, so that pushing against a wall makes no footsteps.
  const Vec3 walked = Horizontal(Owner().Position() - from);
  PlayFootsteps(Length(walked));
  // With no time passed, the velocity stays at the zero that the update began with.
  if (dt > 0) groundVelocity = walked / dt;
}

void PlayerController::PlayFootsteps(float distance) {
  const float stride = Lerp(StrideLength, RunStrideLength, sprint);
  if (!cc->Grounded()) {
    // Presets the count while airborne, so the first step sounds soon after landing: at a walk,
    // after 0.3 * 1.7 = 0.51 m.
    stepDistance = LandingStride * stride;
    return;
  }
  if (distance <= 1e-3f) return;
  stepDistance += distance;
  if (stepDistance < stride) return;
  // Keeps the remainder, so that the rhythm follows the distance and not the frame rate.
  stepDistance -= stride;
  Sfx::Play(SfxId::Step, std::nullopt, 0.55f + 0.2f * sprint, 1 + (0.08f + Random::Range(-0.03f, 0.03f)) * sprint);
}

void PlayerController::ScootDebris() {
  if (Length(groundVelocity) < ScootSpeed || Time::Now() < nextScoot || !DebrisPool::I) return;
  nextScoot = Time::Now() + ScootInterval;

  const Vec3 feet = Owner().Position();
  const Vec3 ahead = Normalized(groundVelocity);
  const Vec3 side = Cross(Axis::Up, ahead);
  const Vec3 toes = feet + ahead * 0.22f + Axis::Up * 0.07f;
  DebrisPool::I->WakeInSphere(toes, ScootRadius, 1);

  std::array<Collider*, 32> kickHits;
  for (Collider* collider : Physics::OverlapSphere(toes, ScootRadius, DebrisPool::LayerMask, kickHits)) {
    RigidBody* cube = DebrisPool::I->Resolve(collider);
    if (!cube || cube->Kinematic() || !cube->UsesGravity()) continue;
    // Sends the cube to the side of the path on which it already lies; one dead centre goes
    // towards `side`.
    const float aside = Random::Range(0.3f, 0.55f) * (Dot(side, cube->Position() - feet) < 0 ? -1.f : 1.f);
    cube->SetVelocity(ahead * 0.1f + side * aside + Axis::Up * 0.35f);
    // One cube per call is enough, so at most one is kicked in each 0.16 s interval.
    return;
  }
}
