#pragma once

#include <array>

#include "content/models/kit/assembly.h"
#include "content/models/kit/clay.h"

/// The right arm with its fist closed, at the size that it is seen. The wrist is at the origin, the knuckles are
/// towards z, the back of the hand is up and the thumb is towards -x.
namespace ArmAnatomy {

inline constexpr float ForearmLength = 0.36f;
/// The cloth ends this far behind the wrist.
inline constexpr float WrapLength = 0.05f;

struct Digit {
  Capsule Phalanx(int bone) const { return {joints[bone], joints[bone + 1], radii[bone], radii[bone + 1]}; }

  std::array<const char*, 3> bones;
  /// Where each bone starts, and then the tip.
  std::array<Vec3, 4> joints;
  std::array<float, 4> radii;
};

/// The thumb, then the fingers from the index on.
const std::array<Digit, 5>& Digits();

/// Skin, cloth and sleeve. A `side` of -1 mirrors it.
Assembly Sculpt(float side);

}  // namespace ArmAnatomy
