/*
 * Keeps game time, unscaled time and a count of fixed physics steps in one shared state.
 * `BeginFrame` advances the first two, then repeated `NextStep` calls enter the steps owed until
 * one returns false. In between, `Now` and `Delta` answer for the step instead of the frame.
 */
#include "platform/core/time.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr double StepSeconds = 0.02;
/// Keeps a frame of exactly one step's length from missing that step through rounding.
constexpr double StepTolerance = 1e-9;

struct State {
  double now = 0;
  double unscaledNow = 0;
  double sceneLoadedAt = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  float maxCatchUp = 1.0f / 3;
  std::int64_t frame = 0;
  std::int64_t steps = 0;
  bool inStep = false;

  // Multiplied from the count, so rounding errors do not add up over a long run.
  double StepTime() const { return static_cast<double>(steps) * StepSeconds; }
} state;

const auto startedAt = std::chrono::steady_clock::now();

}  // namespace

namespace Time {

double Now() { return state.inStep ? state.StepTime() : state.now; }
float Delta() { return state.inStep ? PhysicsStep : state.delta; }
double UnscaledNow() { return state.unscaledNow; }
float UnscaledDelta() { return state.unscaledDelta; }
double Real() { return std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count(); }
double SinceSceneLoad() { return state.now - state.sceneLoadedAt; }
std::int64_t Frame() { return state.frame; }
float Scale() { return state.scale; }
void SetScale(float scale) { state.scale = scale; }
void SetMaxCatchUp(float seconds) { state.maxCatchUp = seconds; }

// With `now` at 0.05 and two steps done, (0.05 - 0.04) / 0.02 gives 0.5.
float StepFraction() { return static_cast<float>(std::clamp((state.now - state.StepTime()) / StepSeconds, 0.0, 1.0)); }

}  // namespace Time

namespace Clock {

void Reset() { state = {}; }

void BeginFrame(double realDelta) {
  // The cap applies before the scale: a one-second frame at scale 0.5 adds about 0.167 to game
  // time, while unscaled time gets the full second.
  const double scaled = std::min<double>(realDelta, state.maxCatchUp) * state.scale;
  state.delta = static_cast<float>(scaled);
  state.now += scaled;
  state.unscaledDelta = static_cast<float>(realDelta);
  state.unscaledNow += realDelta;
  ++state.frame;
}

bool NextStep() {
  // The call that returns false also ends step time, so a loop left early would keep `Now` at the
  // step's time.
  state.inStep = state.StepTime() + StepSeconds <= state.now + StepTolerance;
  if (state.inStep) ++state.steps;
  return state.inStep;
}

void MarkSceneLoad() { state.sceneLoadedAt = state.now; }

}  // namespace Clock
