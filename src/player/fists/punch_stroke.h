#pragma once

/// The timing of one punch: gathering speed on the way out, a moment at full reach, and a springy return.
class PunchStroke {
 public:
  enum class Phase { Idle, Out, Hold, Back };

  struct Frame {
    /// The share of the thrust that the fist has covered. It dips below 0 at the end of the return.
    float extension = 0;
    /// True in the one frame in which the fist reaches its target.
    bool arrived = false;
  };

  PunchStroke() = default;
  /// For a thrust of this many metres, fitted into the interval between two punches.
  PunchStroke(float length, float interval);

  Frame Advance(float dt);
  bool Busy() const { return phase == Phase::Out || phase == Phase::Hold; }

 private:
  /// How much of the present phase is done, 0..1. Moves on to the next phase when all is.
  float Through(float seconds, Phase next);

  Phase phase = Phase::Idle;
  float phaseT = 0;
  float outTime = 0;
  float holdTime = 0;
  float backTime = 0;
};
