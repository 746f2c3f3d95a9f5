#include "platform/physics/internal/oriented_box.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float Unbounded = std::numeric_limits<float>::max();
/// Metres, and the cosine below which a motion counts as parallel to a surface.
constexpr float Tolerance = 1e-5f;
constexpr int MaxSweepRounds = 16;

/// The point of a segment that is nearest to a box about the origin. The slope of the squared distance rises along the
/// segment and is linear between the planes of the faces, so its zero can be bracketed and then solved for.
Vec3 NearestOnSegment(Vec3 from, Vec3 along, Vec3 halfSize) {
  struct Sample {
    float t, slope;
  };
  const auto sample = [&](float t) {
    const Vec3 point = from + along * t;
    return Sample{t, Dot(point - glm::clamp(point, -halfSize, halfSize), along)};
  };

  Sample low = sample(0);
  if (low.slope >= 0) return from;
  Sample high = sample(1);
  if (high.slope < 0) return from + along;
  for (int axis = 0; axis < 3; ++axis) {
    if (along[axis] == 0) continue;
    for (const float plane : {-halfSize[axis], halfSize[axis]}) {
      const float t = (plane - from[axis]) / along[axis];
      if (t <= low.t || t >= high.t) continue;
      const Sample crossing = sample(t);
      (crossing.slope < 0 ? low : high) = crossing;
    }
  }
  return from + along * Lerp(low.t, high.t, low.slope / (low.slope - high.slope));
}

/// For a segment that enters a box about the origin: the face by which it leaves soonest.
Gap ShortestWayOut(const Bounds& segment, Vec3 halfSize) {
  Gap best{.width = -Unbounded};
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {1.0f, -1.0f}) {
      const float width = (side > 0 ? segment.min[axis] : -segment.max[axis]) - halfSize[axis];
      if (width <= best.width) continue;
      best = {.width = width};
      best.normal[axis] = side;
    }
  }
  return best;
}

float ReachAlong(const OrientedBox& box, Vec3 axis) {
  return Dot(glm::abs(axis * box.axes), box.halfSize + box.rounding);
}

}  // namespace

Bounds OrientedBox::Extent() const {
  const Vec3 reach = glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
  return Bounds{center - reach, center + reach}.Grown(rounding);
}

Gap OrientedBox::GapTo(const Capsule& capsule) const {
  // A vector times the axes is that vector in the box's space.
  const Vec3 a = (capsule.a - center) * axes;
  const Vec3 b = (capsule.b - center) * axes;
  const Vec3 onSegment = NearestOnSegment(a, b - a, halfSize);
  const Vec3 onBox = glm::clamp(onSegment, -halfSize, halfSize);
  const float apart = Distance(onSegment, onBox);
  const Gap local = apart > Tolerance ? Gap{.width = apart, .normal = (onSegment - onBox) / apart}
                                      : ShortestWayOut(Bounds::Spanning(a, b), halfSize);
  const Vec3 normal = axes * local.normal;
  return {local.width - capsule.radius - rounding, center + axes * onBox + normal * rounding, normal};
}

bool OrientedBox::Overlaps(const OrientedBox& other) const {
  const auto separates = [&](Vec3 axis) {
    return std::abs(Dot(other.center - center, axis)) > ReachAlong(*this, axis) + ReachAlong(other, axis);
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(axes[i]) || separates(other.axes[i])) return false;
    for (int j = 0; j < 3; ++j) {
      if (separates(Cross(axes[i], other.axes[j]))) return false;
    }
  }
  return true;
}

std::optional<Impact> OrientedBox::Sweep(const Capsule& capsule, Vec3 direction, float length) const {
  // Newton's method. The gap is convex in the distance travelled, so no round overshoots, and a face takes only one.
  Impact impact;
  for (int round = 0; round < MaxSweepRounds; ++round) {
    const Gap gap = GapTo(capsule.Moved(direction * impact.distance));
    const float closing = -Dot(gap.normal, direction);
    if (closing < Tolerance) return std::nullopt;
    impact.point = gap.point;
    impact.normal = gap.normal;
    if (gap.width < Tolerance) break;
    impact.distance += gap.width / closing;
    if (impact.distance > length) return std::nullopt;
  }
  return impact;
}

std::optional<Impact> OrientedBox::Raycast(Vec3 origin, Vec3 direction, float length) const {
  if (rounding > 0) {
    const Capsule point{origin, origin};
    return GapTo(point).width < 0 ? std::nullopt : Sweep(point, direction, length);
  }

  const Vec3 from = (origin - center) * axes;
  const Vec3 along = direction * axes;
  float enter = -Unbounded;
  float leave = length;
  Vec3 normal;
  for (int axis = 0; axis < 3; ++axis) {
    if (along[axis] == 0) {
      if (std::abs(from[axis]) > halfSize[axis]) return std::nullopt;
      continue;
    }
    const float side = along[axis] > 0 ? -1 : 1;
    const float nearPlane = (side * halfSize[axis] - from[axis]) / along[axis];
    leave = std::min(leave, (-side * halfSize[axis] - from[axis]) / along[axis]);
    if (nearPlane <= enter) continue;
    enter = nearPlane;
    normal = axes[axis] * side;
  }
  if (enter < 0 || enter > leave) return std::nullopt;
  return Impact{enter, origin + direction * enter, normal};
}

Vec3 OrientedBox::HighestFace(Vec3 normal) const {
  constexpr float LeastShare = 0.01f;
  Vec3 highest = normal;
  for (int axis = 0; axis < 3; ++axis) {
    const float share = Dot(normal, axes[axis]);
    const Vec3 face = share > 0 ? axes[axis] : -axes[axis];
    if (std::abs(share) > LeastShare && face.y > highest.y) highest = face;
  }
  return highest;
}
