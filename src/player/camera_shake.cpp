/*
 * Turns added trauma into a noisy offset and roll of the node, fading to rest at a steady rate.
 */
#include "player/camera_shake.h"

#include "game/services/settings.h"
#include "platform/core/noise.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "player/motion.h"

namespace {

constexpr double BumpsPerSecond = 30;

}  // namespace

void CameraShake::Add(float amount) { trauma = Clamp01(trauma + Settings::CameraShake() * amount); }

void CameraShake::OnCreate() { seed = Random::Value() * 100; }

void CameraShake::OnLateUpdate() {
  trauma = MoveTowards(trauma, 0, decay * Time::Delta());
  // Each track reads its own stretch of noise, so the axes move independently. Squaring makes a
  // trauma of 0.5 swing a quarter as far as 1.
  const auto swing = [&](float track) {
    return trauma * trauma * (2 * Perlin(seed + track, NoiseTime(BumpsPerSecond)) - 1);
  };
  Owner().SetLocalPose(Vec3(swing(0), swing(1), 0) * maxOffset, Euler(0, 0, swing(2) * maxRoll));
}
