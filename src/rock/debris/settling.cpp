/*
 * Decides which live bodies may become resting records. Settle goes through them all, drops those
 * that fell out, and rests the still ones in order of height. RestEarly takes quiet ones at once,
 * up to the number wanted. Both refuse a cube that lies on a live body, and both finish through
 * ToRest.
 */
#include "rock/debris/settling.h"

#include <algorithm>

#include "platform/physics/physics.h"
#include "platform/scene/node.h"
#include "rock/debris/debris_bodies.h"
#include "rock/debris/debris_pool.h"
#include "rock/debris/rest_piles.h"

namespace {

constexpr float FallenOutY = -3;
/// Well below the speed that turns continuous detection on, so that a body does not switch back and forth.
constexpr float DiscreteSpeedSquared = 18;

constexpr float EarlyRestSpeed = 0.2f;
constexpr float EarlyRestAge = 0.4f;
/// In cube edges, from the cube's centre.
constexpr float GroundReach = 1.3f;
// Other cubes and the boxes of resting ones count as ground here, but fresh debris and skeletons
// do not.
constexpr LayerBits GroundMask = QueryMask::SolidOrDebris & ~LayersOf(GameLayer::FreshDebris, GameLayer::Skeleton);

bool CanRest(const DebrisCube& cube) {
  const RigidBody& body = cube.Body();
  if (body.Kinematic() || !body.UsesGravity() || cube.Owner().Layer() != GameLayer::Debris) return false;
  const auto holdsCube = [&](const Bounds& zone) { return zone.Contains(body.Position()); };
  return std::none_of(DebrisPool::NoRestZones.begin(), DebrisPool::NoRestZones.end(), holdsCube);
}

/// A cube that rested on a live body would be left hanging when that body moves on.
bool OnMovingCube(const DebrisCube& cube) {
  const float edge = cube.Scale();
  const Vec3 at = cube.Body().Position();
  std::array<Collider*, 16> buffer{};
  const auto under = Physics::OverlapBox(at - Axis::Up * (0.55f * edge), Vec3(0.4f, 0.35f, 0.4f) * edge,
                                         DebrisPool::MovingMask, buffer);
  // Only bodies with a centre more than 0.3 edges lower count, which rules out the cube itself and
  // neighbours at its side.
  return std::any_of(under.begin(), under.end(), [&](const Collider* other) {
    return other->Body() && other->Body()->Position().y < at.y - 0.3f * edge;
  });
}

bool QuietOnGround(const DebrisCube& cube) {
  const RigidBody& body = cube.Body();
  // The cheap tests come first, so the ray is cast only for slow, old enough cubes that may rest.
  // With an edge of 0.2 it reaches 0.26 down.
  return LengthSquared(body.Velocity()) <= EarlyRestSpeed * EarlyRestSpeed && cube.Age() >= EarlyRestAge &&
         CanRest(cube) && Physics::Raycast(body.Position(), -Axis::Up, GroundReach * cube.Scale(), GroundMask);
}

void ToRest(DebrisCube& cube, DebrisBodies& bodies, RestPiles& piles) {
  // The pose is read before the cube is given back.
  piles.Add(cube.Pose());
  bodies.Return(cube);
}

bool LowestFirst(const DebrisCube* a, const DebrisCube* b) { return a->Body().Position().y < b->Body().Position().y; }

}  // namespace

void Settle(DebrisBodies& bodies, RestPiles& piles) {
  std::vector<DebrisCube*> still;
  // From the back, so that returning the current cube does not make the loop skip another.
  for (std::size_t i = bodies.Live().size(); i-- > 0;) {
    DebrisCube& cube = *bodies.Live()[i];
    RigidBody& body = cube.Body();
    if (body.Position().y < FallenOutY) {
      bodies.Return(cube);
      continue;
    }
    // The limit is squared: 18 stands for a speed of about 4.2.
    if (body.Continuous() && !body.Kinematic() && LengthSquared(body.Velocity()) < DiscreteSpeedSquared) {
      body.SetContinuous(false);
    }
    if (!CanRest(cube)) {
      // Stillness must be continuous, so time spent held, weightless or in a no-rest zone does not
      // count.
      cube.ForgetStillness();
    } else if (cube.WatchStillness()) {
      still.push_back(&cube);
    }
  }

  // From the bottom up, so that a whole stack rests in one step.
  std::sort(still.begin(), still.end(), LowestFirst);
  // Once the lower cube rests it is no longer a live body, so the check no longer holds back the
  // one on top.
  for (DebrisCube* cube : still) {
    if (!OnMovingCube(*cube)) ToRest(*cube, bodies, piles);
  }
}

void RestEarly(DebrisBodies& bodies, RestPiles& piles, int wanted) {
  for (std::size_t i = bodies.Live().size(); wanted > 0 && i-- > 0;) {
    DebrisCube& cube = *bodies.Live()[i];
    // Unlike Settle this does not sort, so a cube on a live one is passed over even if that one
    // rests later in the loop.
    if (!QuietOnGround(cube) || OnMovingCube(cube)) continue;
    ToRest(cube, bodies, piles);
    --wanted;
  }
}
