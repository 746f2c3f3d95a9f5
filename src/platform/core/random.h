#pragma once

#include <cstdint>

#include "platform/core/math.h"

/// Chance for whatever need not happen twice alike. Main thread only.
namespace Random {

/// Makes the draws repeatable; they start from the system's entropy otherwise.
void Seed(std::uint32_t seed);

/// In [0, 1).
float Value();
float Range(float min, float max);
/// One of 0 to count - 1.
int Index(int count);
Vec2 InUnitDisc();
Vec3 InUnitBall();
Vec3 OnUnitSphere();

}  // namespace Random
