/*
 * Builds rotations and transforms from normalised directions. A direction too short to normalise
 * becomes zero, which the rotation builders turn into the identity instead of NaN.
 */
#include "platform/core/math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <limits>

bool Approximately(float a, float b) {
  // Relative to the larger number, so 1000 allows 0.001; the tiny floor below lets zero equal zero
  // under the strict comparison.
  const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
  return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Quat Euler(float x, float y, float z) {
  return AngleAxis(y, Axis::Up) * AngleAxis(x, Axis::Right) * AngleAxis(z, Axis::Forward);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * DegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  const Vec3 x = Normalized(Cross(up, z));
  // `up` is parallel to `forward`, or one of them is zero, so there is no sideways axis to build
  // on.
  if (x == Vec3(0)) return FromToRotation(Axis::Forward, z);
  return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const float cosine = Dot(a, b);
  // For opposite directions the formula below shrinks to nothing; any axis at right angles serves
  // for the half turn.
  if (cosine < -0.999999f) return AngleAxis(180, Cross(a, std::abs(a.x) < 0.9f ? Axis::Right : Axis::Up));
  // Normalising halves the angle: at 90° the pair (1, 1) becomes (0.707, 0.707), the cosine and
  // sine of 45°.
  return glm::normalize(Quat(1 + cosine, Cross(a, b)));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

float AngleBetween(Quat a, Quat b) {
  // q and -q are the same rotation, hence the absolute value.
  const float cosine = std::abs(glm::dot(a, b));
  return cosine > 0.999999f ? 0 : 2 * std::acos(cosine) * RadToDeg;
}

float Heading(Quat q) {
  const Vec3 forward = q * Axis::Forward;
  return Repeat(std::atan2(forward.x, forward.z) * RadToDeg, 360);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}
