#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>

// Space is left-handed and in metres: x east, y up, z north. Angles are degrees unless a name says radians.
// Vectors start as zero; rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using IVec3 = glm::ivec3;
using Mat4 = glm::mat4;
/// Its four-number constructor takes w first.
using Quat = glm::quat;

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

constexpr float Clamp01(float x) { return x < 0 ? 0 : x > 1 ? 1 : x; }

/// The blend from a to b, with t clamped to 0..1.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
  return a + (b - a) * Clamp01(t);
}

/// Where x lies between a and b, clamped to 0..1.
constexpr float InverseLerp(float a, float b, float x) { return a == b ? 0 : Clamp01((x - a) / (b - a)); }

/// Eases 0..1 in and out; clamps its argument.
constexpr float SmoothStep(float t) {
  const float u = Clamp01(t);
  return u * u * (3 - 2 * u);
}

/// Halves go to the even neighbour.
inline int RoundToInt(float x) { return static_cast<int>(std::lrint(x)); }
inline int FloorToInt(float x) { return static_cast<int>(std::floor(x)); }
inline int CeilToInt(float x) { return static_cast<int>(std::ceil(x)); }
inline IVec3 RoundToInt(Vec3 v) { return {RoundToInt(v.x), RoundToInt(v.y), RoundToInt(v.z)}; }
inline IVec3 FloorToInt(Vec3 v) { return {FloorToInt(v.x), FloorToInt(v.y), FloorToInt(v.z)}; }

/// x wrapped into 0..length, for negative x too.
inline float Repeat(float x, float length) { return x - std::floor(x / length) * length; }

/// Equal to within single-precision rounding.
bool Approximately(float a, float b);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float LengthSquared(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float LengthSquared(Vec3 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(LengthSquared(v)); }
inline float Length(Vec3 v) { return std::sqrt(LengthSquared(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline float DistanceSquared(Vec3 a, Vec3 b) { return LengthSquared(a - b); }

/// The unit vector, or zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

/// Turns about z, then x, then y.
Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose z axis is `forward` and whose y axis leans towards `up`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// The shortest rotation that turns one direction onto another.
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat q) { return {q.w, -q.x, -q.y, -q.z}; }
/// Along the shorter arc, with t clamped to 0..1.
Quat Slerp(Quat a, Quat b, float t);
float AngleBetween(Quat a, Quat b);
/// The compass heading of a rotation's forward axis: 0 north, 90 east, up to 360.
float Heading(Quat q);

/// Scales, then rotates, then translates.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& m, Vec3 point) { return Vec3(m * Vec4(point, 1)); }
inline Vec3 TransformVector(const Mat4& m, Vec3 vector) { return Vec3(m * Vec4(vector, 0)); }
