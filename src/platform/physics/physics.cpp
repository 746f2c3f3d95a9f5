/*
 * Answers casts and overlaps by testing the boxes of each solid that the world's space finds in a
 * region, without Bullet's own queries. Every cast becomes a `Cast`: `Run` gathers the solids,
 * `Against` reduces each to one hit at most, and `Nearest` and `All` differ in which hits they
 * keep. The overlaps share one template and bring their own test for a box. The last functions
 * change which pairs may collide.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/physics/internal/physics_world.h"

namespace {

/// A ray, or a ball when it has a radius.
struct Cast {
  // The ball is a capsule whose ends coincide. Just the direction is normalised, so (0, 0, 5) with
  // a reach of 2 looks 2 units ahead, not 10.
  Cast(Vec3 origin, float radius, Vec3 towards, float reach)
      : ball{origin, origin, radius}, direction(Normalized(towards)), length(reach) {}

  /// Calls `found(const RayHit&)` with the first hit on each collider.
  template <class Found>
  void Run(LayerBits layers, Found&& found) const {
    // A `Linecast` between two equal points ends here, with no hit.
    if (direction == Vec3(0) || length <= 0) return;
    const Region region(ball.Extent(), direction * length);
    PhysicsWorld::Get().space.ForEachSolid(region, layers, [&](const Solid& solid) {
      if (const auto impact = Against(solid, region)) {
        found(RayHit{&solid.collider, impact->point, impact->normal, impact->distance});
      }
    });
  }

  // Boxes come in no order of distance, so each hit becomes the reach for the next box: after a
  // hit at 6, the rest are tried up to 6, and one at 4 replaces it. Starting inside any one box
  // discards the whole solid, even if another of its boxes was hit. Merely touching, a gap of
  // exactly 0, does not count as inside.
  std::optional<Impact> Against(const Solid& solid, const Region& region) const {
    std::optional<Impact> first;
    bool startsInside = false;
    solid.ForEachBox(region, [&](const OrientedBox& box) {
      startsInside = startsInside || box.GapTo(ball).width < 0;
      const float reach = first ? first->distance : length;
      const auto impact = ball.radius > 0 ? box.Sweep(ball, direction, reach) : box.Raycast(ball.a, direction, reach);
      if (impact) first = impact;
    });
    return startsInside ? std::nullopt : first;
  }

  std::optional<RayHit> Nearest(LayerBits layers) const {
    std::optional<RayHit> nearest;
    Run(layers, [&](const RayHit& hit) {
      if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
  }

  /// The nearest ones, when there are more than the buffer holds.
  std::span<RayHit> All(LayerBits layers, std::span<RayHit> buffer) const {
    std::size_t count = 0;
    Run(layers, [&](const RayHit& hit) {
      if (count < buffer.size()) {
        buffer[count++] = hit;
        return;
      }
      // A full buffer gives up its farthest hit for a nearer one: holding 3 and 7, it takes 5 in
      // place of 7 and then drops 9. With an empty buffer the search returns the end, and nothing
      // is written.
      const auto farthest = std::ranges::max_element(buffer, {}, &RayHit::distance);
      if (farthest != buffer.end() && hit.distance < farthest->distance) *farthest = hit;
    });
    return buffer.first(count);
  }

  Capsule ball;
  Vec3 direction;
  float length;
};

// Once the buffer is full, further solids are passed over, so unlike `Cast::All` it keeps the
// first found, not the nearest.
template <class Touches>
std::span<Collider*> Overlap(const Region& region, LayerBits layers, std::span<Collider*> buffer, Touches touches) {
  std::size_t count = 0;
  PhysicsWorld::Get().space.ForEachSolid(region, layers, [&](const Solid& solid) {
    if (count == buffer.size()) return;
    bool touched = false;
    solid.ForEachBox(region, [&](const OrientedBox& box) { touched = touched || touches(box); });
    if (touched) buffer[count++] = &solid.collider;
  });
  return buffer.first(count);
}

}  // namespace

namespace Physics {

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerBits layers) {
  return SphereCast(origin, 0, direction, length, layers);
}

std::span<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length, LayerBits layers, std::span<RayHit> buffer) {
  return SphereCastAll(origin, 0, direction, length, layers, buffer);
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerBits layers) {
  return Raycast(from, to - from, Distance(from, to), layers);
}

std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length, LayerBits layers) {
  return Cast(origin, radius, direction, length).Nearest(layers);
}

std::span<RayHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float length, LayerBits layers,
                                std::span<RayHit> buffer) {
  return Cast(origin, radius, direction, length).All(layers, buffer);
}

std::span<Collider*> OverlapSphere(Vec3 center, float radius, LayerBits layers, std::span<Collider*> buffer) {
  return OverlapCapsule(center, center, radius, layers, buffer);
}

std::span<Collider*> OverlapBox(Vec3 center, Vec3 halfSize, LayerBits layers, std::span<Collider*> buffer) {
  const OrientedBox probe{center, halfSize};
  return Overlap(Region(probe.Extent()), layers, buffer, [&](const OrientedBox& box) { return box.Overlaps(probe); });
}

std::span<Collider*> OverlapCapsule(Vec3 a, Vec3 b, float radius, LayerBits layers, std::span<Collider*> buffer) {
  // The region is the ball at one end drawn along to the other, which for a slanting capsule takes
  // in far less than a box around both ends.
  const Region region(Capsule{a, a, radius}.Extent(), b - a);
  // Touching counts here, whereas `Cast::Against` needs a gap below 0 to call a start inside.
  return Overlap(region, layers, buffer, [&](const OrientedBox& box) { return box.GapTo({a, b, radius}).width <= 0; });
}

bool CapsuleTouches(Vec3 a, Vec3 b, float radius, LayerBits layers) {
  Collider* one[1];
  return !OverlapCapsule(a, b, radius, layers, one).empty();
}

void SetLayersCollide(int a, int b, bool collide) { PhysicsWorld::Get().space.SetLayersCollide(a, b, collide); }

void SetPairIgnored(Collider& a, Collider& b, bool ignored) {
  const auto forget = [](Collider& own, Ref<Collider> other) {
    std::erase_if(Solid::Of(own).ignored, [&](Ref<Collider> entry) { return !entry || entry == other; });
  };
  // Both sides are cleared first, since an earlier call with the arguments swapped may have left
  // the entry on the other one. This also prevents duplicates when a pair is ignored twice.
  forget(a, b);
  forget(b, a);
  // One side remembers. A body has few entries, where a prop would collect one for every cube.
  if (ignored) Solid::Of(b.Body() ? b : a).ignored.emplace_back(b.Body() ? a : b);
}

}  // namespace Physics
