#pragma once

#include <cstdint>

/// The clocks, in seconds. They stand still within a frame, `Real` apart. Main thread only.
namespace Time {

inline constexpr float PhysicsStep = 0.02f;

/// Game time, which follows the time scale. Inside a physics step it is that step's time.
double Now();
/// The game time that this frame, or this physics step, covers.
float Delta();
double UnscaledNow();
float UnscaledDelta();
/// The wall clock since start-up, for measuring work.
double Real();
double SinceSceneLoad();
/// Counts from 1; 0 during start-up.
std::int64_t Frame();

float Scale();
void SetScale(float scale);
/// The most real time that one frame passes on to game time. A slower frame slows the game instead.
void SetMaxCatchUp(float seconds);

/// How far this frame lies between the last physics step and the next, 0..1.
float StepFraction();

}  // namespace Time

/// The engine's side of `Time`.
namespace Clock {

void Reset();
void BeginFrame(double realDelta);
/// Enters the next physics step that game time owes. False, and back in the frame's time, when there is none.
bool NextStep();
void MarkSceneLoad();

}  // namespace Clock
