/*
 * Keeps the charge as a running clock from which the level is worked out, and poses the arm to
 * match while it is held.
 */
#include "player/fists/punch_charge.h"

#include <algorithm>

#include "game/services/sfx.h"
#include "platform/core/noise.h"
#include "player/ease.h"
#include "player/fists/animated_hand.h"
#include "player/motion.h"

// Rises and falls in turn: 1.65 seconds is 1.5 charge times, which gives 0.5 on the way down.
float PunchCharge::Charge() const { return clock ? 1 - std::abs(Repeat(*clock / ChargeTime, 2) - 1) : 0; }

void PunchCharge::Hold(AnimatedHand& arm) {
  // Compared with the level after the step, so the sound plays on entering the range, from either
  // side, and not on every frame. The clock must have been started.
  const bool wasGreen = InGreen(Charge());
  *clock += Time::UnscaledDelta();
  const bool green = InGreen(Charge());
  if (green && !wasGreen) Sfx::Play(SfxId::Clack, std::nullopt, 0.5f, 2);

  const float tension = Ease::OutCubic(Charge());
  const Vec3 tremble(Perlin(NoiseTime(40), 1) - 0.5f, Perlin(NoiseTime(37), 3) - 0.5f, 0);
  arm.extraOffset = tremble * (green ? 0.008f : 0.0035f * tension);
  arm.windUp = Vec3(0.03f, -0.015f, -0.09f) * tension;
}

float PunchCharge::End(AnimatedHand& arm) {
  // Read first, since the charge is 0 without a clock.
  const float reached = Charge();
  clock.reset();
  arm.windUp = arm.extraOffset = arm.extraEuler = Vec3(0);
  return reached;
}

void PunchCharge::StartCooldown(bool perfect) {
  cooldownTotal = perfect ? ChargeCooldown : MissCooldown;
  readyAt = Time::UnscaledNow() + cooldownTotal;
}

// Clamped to exactly 0, which `CanBegin` compares with.
float PunchCharge::CooldownLeft() const { return static_cast<float>(std::max(0.0, readyAt - Time::UnscaledNow())); }
