/*
 * Draws everything from one generator, so after `Seed` the order of calls decides the results.
 */
#include "platform/core/random.h"

#include <random>

namespace Random {
namespace {

std::mt19937 generator{std::random_device{}()};

}  // namespace

void Seed(std::uint32_t seed) { generator.seed(seed); }

// 24 bits fit a float exactly, so the result cannot round up to 1.
float Value() { return static_cast<float>(generator() >> 8) * 0x1p-24f; }

float Range(float min, float max) { return min + (max - min) * Value(); }

// Scales the draw by multiplying: 2^31 with a count of 6 gives 3.
int Index(int count) { return static_cast<int>(static_cast<std::uint64_t>(generator()) * count >> 32); }

Vec2 InUnitDisc() {
  const float angle = Range(0, 2 * Pi);
  // The root spreads points evenly by area; without it they would crowd the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 InUnitBall() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Vec3 OnUnitSphere() {
  const float z = Range(-1, 1);
  const float angle = Range(0, 2 * Pi);
  const float ring = std::sqrt(1 - z * z);
  return {ring * std::cos(angle), ring * std::sin(angle), z};
}

}  // namespace Random
