/*
 * Turns elapsed time into the reach of a fist, moving from Out through Hold and Back to Idle, with
 * at most one change of phase per call.
 */
#include "player/fists/punch_stroke.h"

#include <algorithm>

#include "player/ease.h"

namespace {

// Seconds, when there is no hurry.
constexpr float PunchOut = 0.13f;
constexpr float PunchHold = 0.07f;
constexpr float PunchBack = 0.3f;
/// For each metre beyond a short punch.
constexpr float PunchOutPerMetre = 0.05f;
constexpr float ShortPunch = 0.5f;

}  // namespace

// The caps shorten a punch when the interval is tight. With 0.5 s and 2.5 m, the way out takes
// min(0.275, 0.13 + 0.05 * 2) = 0.23 s.
PunchStroke::PunchStroke(float length, float interval)
    : phase(Phase::Out),
      outTime(std::min(0.55f * interval, PunchOut + PunchOutPerMetre * std::max(0.f, length - ShortPunch))),
      holdTime(std::min(0.12f * interval, PunchHold)),
      backTime(std::min(1.1f * interval, PunchBack)) {}

PunchStroke::Frame PunchStroke::Advance(float dt) {
  phaseT += dt;
  switch (phase) {
    case Phase::Out: {
      const float t = Through(outTime, Phase::Hold);
      return {t * t, phase == Phase::Hold};
    }
    case Phase::Hold: Through(holdTime, Phase::Back); return {1};
    case Phase::Back: return {1 - Ease::OutBack(Through(backTime, Phase::Idle), 1.2f)};
    case Phase::Idle: break;
  }
  return {};
}

float PunchStroke::Through(float seconds, Phase next) {
  if (phaseT < seconds) return phaseT / seconds;
  phase = next;
  // Any overshoot is dropped, so the next phase starts from zero even after a long frame.
  phaseT = 0;
  return 1;
}
