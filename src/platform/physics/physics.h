#pragma once

#include <optional>
#include <span>

#include "platform/core/math.h"
#include "platform/scene/layers.h"

class Collider;

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// Questions about the colliders on a set of layers. No query finds a trigger. A cast never reports a collider that it
/// starts inside; an overlap does. Directions need not be of unit length. Main thread only.
///
/// Those that take a buffer return the part of it that they filled, one entry for each collider, in no set order.
namespace Physics {

inline constexpr float Gravity = 9.81f;

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerBits layers);
std::span<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length, LayerBits layers, std::span<RayHit> buffer);
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerBits layers);
std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length, LayerBits layers);
std::span<RayHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float length, LayerBits layers,
                                std::span<RayHit> buffer);

std::span<Collider*> OverlapSphere(Vec3 center, float radius, LayerBits layers, std::span<Collider*> buffer);
/// The box is axis-aligned.
std::span<Collider*> OverlapBox(Vec3 center, Vec3 halfSize, LayerBits layers, std::span<Collider*> buffer);
/// `a` and `b` are the centres of the capsule's two ends.
std::span<Collider*> OverlapCapsule(Vec3 a, Vec3 b, float radius, LayerBits layers, std::span<Collider*> buffer);
bool CapsuleTouches(Vec3 a, Vec3 b, float radius, LayerBits layers);

/// All pairs of layers collide at first. The matrix outlasts scene loads.
void SetLayersCollide(int a, int b, bool collide);
/// Lasts until it is undone or either collider is destroyed.
void SetPairIgnored(Collider& a, Collider& b, bool ignored);

}  // namespace Physics
