#pragma once

/// One first-person arm.
class AnimatedHand {
 public:
  /// The longest thrust, in metres.
  static inline float MaxReach = 1.75f;
};
