/*
 * Turns resting cubes back into physics bodies when something disturbs them, and spreads each wake
 * to whatever lies on the woken cube. The sphere, tube, box, blow and collider lookups all lead to
 * WakeSlot, which takes the cube out of the piles before it activates a body for it. Where a
 * budget cuts a wake short, the slots left over go to wakeLater, and WakeThoseLeft takes them up
 * again once there is room. RayToPile stands apart, as it only reads the piles.
 */
#include <algorithm>
#include <utility>

#include "rock/debris/debris_bodies.h"
#include "rock/debris/debris_pool.h"
#include "rock/debris/rest_piles.h"

namespace {

/// A body must hit a resting cube faster than this to wake it.
constexpr float HitWakeSpeed = 4;
/// The share of a push that also goes upwards.
constexpr float PushLift = 0.3f;
constexpr float RayStep = 0.05f;
// More than RayStep, so the spheres tested along a ray overlap and leave no gap between steps.
constexpr float RayRadius = 0.08f;

/// Where to look for the cubes that lie on another, in edges of that cube.
struct Above {
  float radius;
  float minRise;
};
constexpr Above AboveRestingCube{1.1f, 0.3f};
constexpr Above AboveBody{1.25f, 0.25f};

std::vector<int> LyingOn(const RestPiles& piles, Vec3 position, float scale, Above above) {
  // For a cube with an edge of 0.2 and AboveRestingCube, the sphere sits 0.18 above its centre
  // with a radius of 0.22. It still dips 0.04 below that centre, so the next line drops whatever
  // is not more than 0.06 higher, such as neighbours side by side.
  std::vector<int> slots = piles.InSphere(position + Axis::Up * (0.9f * scale), above.radius * scale);
  std::erase_if(slots, [&](int slot) { return piles.Cubes()[slot].position.y <= position.y + above.minRise * scale; });
  return slots;
}

float DistanceSquaredToSegment(Vec3 point, Vec3 a, Vec3 b) {
  // The floor under the divisor keeps the fraction at zero, not undefined, when both ends are the
  // same point.
  return DistanceSquared(point, Lerp(a, b, Dot(point - a, b - a) / std::max(DistanceSquared(a, b), 1e-6f)));
}

}  // namespace

RigidBody* DebrisPool::WakeSlot(int slot, std::size_t most) {
  RigidBody* first = nullptr;
  std::vector<int> queue{slot};
  std::size_t taken = 0;
  for (; taken < queue.size() && taken < most; ++taken) {
    // A copy, because Remove clears the flags of the record while the pose is still needed below.
    const RestPiles::RestCube cube = piles->Cubes()[queue[taken]];
    // Two cubes can both queue the one that lies across them; the second time it is already gone.
    if (!cube.used) continue;
    piles->Remove(queue[taken]);
    RigidBody& body = bodies->Activate(cube).Body();
    if (!first) first = &body;
    const std::vector<int> above = LyingOn(*piles, cube.position, cube.scale, AboveRestingCube);
    queue.insert(queue.end(), above.begin(), above.end());
  }
  // Cut short by the budget rather than by the bound on one wake's work: the rest follow once there is room.
  if (most < MaxSpread) {
    // With a budget of 2 and five slots queued, the last three are put off.
    wakeLater.insert(wakeLater.end(), queue.begin() + static_cast<std::ptrdiff_t>(taken), queue.end());
  }
  return first;
}

int DebrisPool::WakeInSphere(Vec3 center, float radius, int max, float push) {
  int woken = 0;
  // The search returns its own list, so waking may change the piles during the loop.
  for (const int slot : piles->InSphere(center, radius)) {
    if (woken >= max) break;
    RigidBody* body = WakeSlot(slot);
    // The spread from an earlier slot may have woken this one, which then does not count towards
    // max.
    if (!body) continue;
    ++woken;
    if (push <= 0) continue;
    // A cube level with the centre and a push of 2 leaves at 2 sideways and 0.6 upwards.
    body->SetVelocity((Normalized(body->Position() - center) + Axis::Up * PushLift) * push);
    Sweep(*body, true);
  }
  return woken;
}

int DebrisPool::WakeInTube(Vec3 a, Vec3 b, float radius, Vec3 first, int max, std::vector<RigidBody*>& woken,
                           const std::function<bool(Vec3)>& visible) {
  if (max <= 0) return 0;
  std::vector<std::pair<float, int>> candidates;
  for (const int slot : piles->AroundBox(Bounds::Spanning(a, b).Grown(radius))) {
    const RestPiles::RestCube& cube = piles->Cubes()[slot];
    if (!cube.seen || DistanceSquaredToSegment(cube.position, a, b) > radius * radius) continue;
    candidates.emplace_back(DistanceSquared(cube.position, first), slot);
  }
  // Nearest to first comes first, and the slot number breaks ties.
  std::sort(candidates.begin(), candidates.end());

  int count = 0;
  for (const auto& [distance, slot] : candidates) {
    const RestPiles::RestCube& cube = piles->Cubes()[slot];
    // Used is checked again because an earlier wake may have carried this cube along. The
    // visibility test waits until here so that it stops once max is reached.
    if (!cube.used || (visible && !visible(cube.position))) continue;
    woken.push_back(WakeSlot(slot));
    if (++count == max) break;
  }
  return count;
}

void DebrisPool::WakeInBox(Vec3 centre, Vec3 halfExtents, Quat rotation, int most) {
  // W is the cosine of half the angle, so a turn of less than about 0.16 degrees counts as none.
  const bool turned = rotation.w <= 0.999999f;
  // A turned box is replaced by an upright cube that holds it at any angle: half extents of 1, 2
  // and 2 give 3 each way.
  const Vec3 reach = turned ? Vec3(Length(halfExtents)) : halfExtents;
  const int before = PhysicsCount();
  for (const int slot : piles->AroundBox({centre - reach, centre + reach})) {
    // Measured by the growth in bodies, so cubes woken by the spread use up the allowance too.
    const int left = most - (PhysicsCount() - before);
    if (left <= 0) return;
    if (Bounds{-reach, reach}.Contains(piles->Cubes()[slot].position - centre)) {
      WakeSlot(slot, std::min(MaxSpread, static_cast<std::size_t>(left)));
    }
  }
}

void DebrisPool::WakeAbove(Vec3 position, float scale) {
  for (const int slot : LyingOn(*piles, position, scale, AboveBody)) WakeWithinBudget(slot);
}

void DebrisPool::WakeWithinBudget(int slot) {
  // A slot from wakeLater may have been woken by other means while it waited.
  if (!piles->Cubes()[slot].used) return;
  const int room = RoomForBodies();
  if (room == 0) {
    wakeLater.push_back(slot);
  } else {
    WakeSlot(slot, std::min(MaxSpread, static_cast<std::size_t>(room)));
  }
}

void DebrisPool::WakeThoseLeft() {
  if (wakeLater.empty() || RoomForBodies() == 0) return;
  // The list is emptied first, because WakeWithinBudget may append to it again during the loop.
  for (const int slot : std::exchange(wakeLater, {})) WakeWithinBudget(slot);
}

RigidBody* DebrisPool::Resolve(Collider* collider) {
  if (!collider) return nullptr;
  if (RigidBody* body = collider->Body()) return body;
  const std::optional<int> slot = piles->SlotOf(*collider);
  return slot ? WakeSlot(*slot) : nullptr;
}

void DebrisPool::Struck(Collider& collider, float speed) { StruckPile(collider, speed); }

void DebrisPool::StruckPile(Collider& collider, float speed) {
  // Without room the blow is dropped, not put off as in WakeWithinBudget.
  if (speed <= HitWakeSpeed || RoomForBodies() == 0) return;
  if (const std::optional<int> slot = piles->SlotOf(collider)) WakeWithinBudget(*slot);
}

std::optional<float> DebrisPool::RayToPile(Vec3 from, Vec3 direction, float length) const {
  if (RestCount() == 0) return std::nullopt;
  // The direction must have unit length for the result to be a distance; it is a multiple of
  // RayStep, not the exact point of contact.
  for (int step = 0; static_cast<float>(step) * RayStep < length; ++step) {
    const float along = static_cast<float>(step) * RayStep;
    const Vec3 point = from + direction * along;
    // The bin lookup comes first because it spares most empty points the cost of building a list.
    if (piles->AnyInBinOf(point) && !piles->InSphere(point, RayRadius).empty()) return along;
  }
  return std::nullopt;
}
