#pragma once

#include <optional>

/// Nearly stops the game's clock when a blow lands, and may let it come back through slow motion. It counts real
/// time, and never touches a clock that is paused.
class HitStop {
 public:
  void Begin(float seconds);
  /// Counted from now, so that it covers the stop.
  void SlowFor(float seconds);
  /// Once a frame.
  void Tick();

 private:
  std::optional<double> stopUntil;
  std::optional<double> slowUntil;
};
