/*
 * Moves a treasure through three timed stages, reading the camera afresh each time so that it
 * keeps its place in the view while the player turns. Spend does the timing and switches to the
 * next stage, and Advance turns its result into a pose. At the end the treasure is left shrunk,
 * for the caller to restore.
 */
#include "player/treasure/treasure_flight.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "player/motion.h"

namespace {

/// The treasure's largest dimension while it is shown.
constexpr float ShowSize = 0.1f;
constexpr float ShowTime = 1;
constexpr float ToHandTime = 0.28f;
constexpr float FlySpeed = 5;

}  // namespace

// The way to the view is flown at 5 metres a second within limits: 2.5 m take 0.5 s, while 1 m
// takes 0.35 and 10 m take 0.8.
TreasureFlight::TreasureFlight(const Node& treasure, Vec3 size, const Camera& camera, int slot)
    : toViewSeconds(std::clamp(Distance(treasure.Position(), camera.Owner().Position()) / FlySpeed, 0.35f, 0.8f)),
      showViewport(0.87f, 0.4f + 0.17f * static_cast<float>(slot), 0.42f),
      fromPosition(treasure.Position()),
      fromRotation(treasure.Rotation()),
      fromScale(treasure.LocalScale().x),
      showScale(ShowSize / std::max(Largest(size), 0.01f)) {}

void TreasureFlight::Advance(Node& treasure, const Camera& camera) {
  const Node& eye = camera.Owner();
  const Vec3 showPoint = camera.ViewportToWorld(showViewport);
  const Quat facingPlayer = LookRotation(-eye.Forward(), eye.Up());

  switch (stage) {
    case Stage::ToView: {
      const float eased = SmoothStep(Spend(toViewSeconds, Stage::Shown));
      treasure.SetPose(Lerp(fromPosition, showPoint, eased), Slerp(fromRotation, facingPlayer, eased));
      treasure.SetLocalScale(Lerp(fromScale, showScale, eased));
      break;
    }
    case Stage::Shown:
      Spend(ShowTime, Stage::ToHand);
      treasure.SetPose(showPoint, facingPlayer);
      break;
    case Stage::ToHand: {
      const float t = Spend(ToHandTime, Stage::Arrived);
      const Vec3 hand = eye.Position() + eye.Forward() * 0.45f - eye.Up() * 0.28f;
      // The square makes it speed up towards the hand, where it arrives at 0.4 of its shown size.
      treasure.SetPose(Lerp(showPoint, hand, t * t), facingPlayer);
      treasure.SetLocalScale(showScale * (1 - 0.6f * t * t));
      break;
    }
    case Stage::Arrived: break;
  }
}

// Yields exactly 1 on the call that ends a stage, so the pose lands on its end point. Time left
// over is dropped, and the next stage begins with the next call.
float TreasureFlight::Spend(float stageSeconds, Stage next) {
  progress += Time::Delta() / stageSeconds;
  if (progress < 1) return progress;
  stage = next;
  progress = 0;
  return 1;
}
