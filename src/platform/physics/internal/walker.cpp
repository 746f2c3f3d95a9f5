#include "platform/physics/internal/walker.h"

#include <algorithm>
#include <limits>

namespace {

/// Sweeps use a capsule this much thinner, so that the seams in a surface that it is touching do not catch it.
constexpr float Play = 0.001f;
constexpr float LeastMove = 1e-5f;
/// Short enough to meet voxel stairs one step at a time.
constexpr float LongestStride = 0.06f;
/// The height of the normal of a 45 degree slope.
constexpr float WalkableNormal = 0.7f;
/// A stride that gains less than this share of its length may have caught on something.
constexpr float CaughtShare = 0.5f;
/// Enough to clear a bump one cell high.
constexpr float SideProbe = 0.22f;
/// More than a detour ever gains along a flat wall.
constexpr float WorthwhileGain = 0.08f;
constexpr int MaxSlides = 4;
constexpr int MaxPushes = 8;

Vec3 Level(Vec3 v) { return {v.x, 0, v.z}; }

Vec3 AlongSurface(Vec3 path, Vec3 normal) { return path - normal * Dot(path, normal); }

}  // namespace

void Walker::Move(Vec3 displacement) {
  LeaveOverlaps();
  const int strides = std::max(1, CeilToInt(Length(Level(displacement)) / LongestStride));
  for (int i = 0; i < strides; ++i) Stride(displacement / static_cast<float>(strides));
}

void Walker::LeaveOverlaps() {
  for (int push = 0; push < MaxPushes; ++push) {
    const Gap gap = NarrowestGap();
    if (gap.width > -Play / 2) return;
    travelled -= gap.normal * gap.width;
  }
  // There is no room for it here. It stays, and is as thin as it must be to walk out.
  travelled = Vec3(0);
  capsule.radius = std::max(2 * Play, capsule.radius + NarrowestGap().width);
}

void Walker::Stride(Vec3 displacement) {
  const Vec3 level = Level(displacement);
  const float drop = std::max(0.0f, -displacement.y);
  if (displacement.y > 0) touches.above |= Rise(displacement.y);

  const Walker before = *this;
  const bool blocked = Slide(level);
  const auto stepped = blocked && grounded && displacement.y <= 0 ? before.SteppedUp(level, drop) : std::nullopt;
  if (stepped && stepped->LeadOver(*this, level) > LeastMove) {
    *this = *stepped;
  } else {
    const bool caught = blocked && LeadOver(before, level) < CaughtShare * Length(level);
    if (const auto aside = caught ? before.SteppedAside(level) : std::nullopt) *this = *aside;
    touches.sides |= blocked;
    grounded = Fall(drop).has_value();
  }
  touches.below = grounded;
}

std::optional<Walker> Walker::SteppedUp(Vec3 level, float drop) const {
  Walker raised = *this;
  raised.Rise(stepHeight);
  raised.touches.sides |= raised.Slide(level);
  const auto landing = raised.Advance(-Axis::Up * (raised.travelled.y - travelled.y + drop));
  // The edge is measured, not the capsule, whose round foot could otherwise be hooked over a much higher one.
  const float sole = Here().a.y - capsule.radius;
  if (landing && (!landing->walkable || landing->impact.point.y > sole + stepHeight + Play)) return std::nullopt;
  raised.grounded = landing.has_value();
  return raised;
}

std::optional<Walker> Walker::SteppedAside(Vec3 level) const {
  const Vec3 ahead = Normalized(level);
  Walker straight = *this;
  straight.Slide(ahead * Lookahead);

  const Vec3 right = Cross(Axis::Up, level);
  for (const Vec3& side : {right, -right}) {
    Walker probe = *this;
    probe.Slide(Normalized(side) * SideProbe);
    probe.Slide(ahead * (Lookahead - SideProbe));
    if (probe.LeadOver(straight, level) < WorthwhileGain) continue;
    Walker aside = *this;
    aside.Slide(side);
    return aside;
  }
  return std::nullopt;
}

bool Walker::Slide(Vec3 level) {
  Vec3 wish = level;
  Vec3 path = level;
  Vec3 lastWall;
  for (int slide = 0; slide < MaxSlides; ++slide) {
    const auto stop = Advance(path);
    if (!stop) return slide > 0;
    // Walls count as upright: height is gained only by stepping.
    const Vec3 wall = Normalized(Level(stop->impact.normal));
    wish *= 1 - stop->impact.distance / Length(path);
    path = Dot(wish, wall) < 0 ? AlongSurface(wish, wall) : wish;
    const bool cornered = Dot(path, lastWall) < -LeastMove && stop->impact.distance < Play;
    if (cornered) break;
    lastWall = wall;
  }
  return true;
}

bool Walker::Rise(float height) { return Advance(Axis::Up * height).has_value(); }

std::optional<Walker::Stop> Walker::Fall(float height) {
  Vec3 path = -Axis::Up * height;
  Vec3 lastSlope;
  for (int slide = 0; slide < MaxSlides; ++slide) {
    const auto stop = Advance(path);
    if (!stop) break;
    const Vec3 slope = stop->impact.normal;
    path = AlongSurface(path * (1 - stop->impact.distance / Length(path)), slope);
    // Wedged between steep faces it stands too, or it could never jump out.
    const bool wedged = Dot(path, lastSlope) < -LeastMove;
    if (stop->walkable || wedged) return stop;
    lastSlope = slope;
  }
  return std::nullopt;
}

std::optional<Walker::Stop> Walker::Advance(Vec3 path) {
  const float length = Length(path);
  if (length < LeastMove) return std::nullopt;
  const Vec3 direction = path / length;
  Capsule thin = Here();
  thin.radius -= Play;

  std::optional<Stop> stop;
  float free = length;
  for (const OrientedBox& box : obstacles) {
    // Looking further by the play finds the ground underfoot however slowly time passes.
    auto impact = box.Sweep(thin, direction, length + 2 * Play);
    if (!impact) continue;
    impact->distance = std::max(0.0f, impact->distance + Play / Dot(impact->normal, direction));
    if (stop ? impact->distance >= free : impact->distance > free) continue;
    free = impact->distance;
    stop = Stop{*impact, box.HighestFace(impact->normal).y >= WalkableNormal};
  }
  travelled += direction * free;
  return stop;
}

Gap Walker::NarrowestGap() const {
  Gap narrowest{.width = std::numeric_limits<float>::max()};
  for (const OrientedBox& box : obstacles) {
    const Gap gap = box.GapTo(Here());
    if (gap.width < narrowest.width) narrowest = gap;
  }
  return narrowest;
}
