#include "platform/physics/internal/physics_world.h"

#include <algorithm>
#include <utility>

#include "platform/core/time.h"
#include "platform/physics/internal/contact_rules.h"
#include "platform/scene/node.h"

namespace {

// As shares of a body's thickness: for a debris cube, 8 cm in a step and 4.5 cm.
constexpr float SweepThreshold = 0.73f;
constexpr float SweepRadius = 0.41f;

/// Never freed, so that nodes may be destroyed in any order at exit.
PhysicsWorld* instance = nullptr;

Vec3 VelocityOf(const Solid& solid) {
  return solid.motion ? FromBullet(solid.motion->rigid.getLinearVelocity()) : Vec3(0);
}

bool Contains(const std::vector<Ref<Collider>>& colliders, Ref<Collider> collider) {
  return std::ranges::find(colliders, collider) != colliders.end();
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  if (!instance) instance = new PhysicsWorld;
  return *instance;
}

void PhysicsWorld::Reset() { delete std::exchange(instance, nullptr); }

void PhysicsWorld::Add(Motion& motion) {
  motion.index = static_cast<int>(motions.size());
  motions.push_back(&motion);
}

void PhysicsWorld::Remove(Motion& motion) {
  motions[motion.index] = motions.back();
  motions.back()->index = motion.index;
  motions.pop_back();
  motion.index = -1;
}

void PhysicsWorld::Step() {
  GatherTouching();
  SleepOrWakeIslands();
  Solve();
  for (Motion* motion : motions) {
    if (motion->Asleep()) continue;
    motion->Advance(FreeFraction(*motion));
    if (Solid* solid = motion->Carried()) space.Track(*solid);
    if (!motion->setup.interpolated) motion->Draw(1);
  }
  ReportContacts();
  ReportTriggers();
}

void PhysicsWorld::Interpolate(float stepFraction) {
  for (Motion* motion : motions) motion->Draw(stepFraction);
}

void PhysicsWorld::GatherTouching() {
  for (Motion* motion : motions) {
    motion->touchedBefore.swap(motion->touching);
    motion->touching.clear();
  }
  manifolds.clear();
  newContacts.clear();
  islands.reset(static_cast<int>(motions.size()));

  for (btPersistentManifold* manifold : space.FindContacts()) {
    if (manifold->getNumContacts() == 0) continue;
    manifolds.push_back(manifold);
    const Solid& a = Solid::Of(*manifold->getBody0());
    const Solid& b = Solid::Of(*manifold->getBody1());
    NoteTouch(a, b);
    NoteTouch(b, a);
    if (a.motion && b.motion) islands.unite(a.motion->index, b.motion->index);
  }
}

void PhysicsWorld::NoteTouch(const Solid& own, const Solid& other) {
  if (!own.motion || Contains(own.motion->touching, other.collider)) return;
  own.motion->touching.emplace_back(other.collider);
  if (Contains(own.motion->touchedBefore, other.collider)) return;
  newContacts.push_back({own.collider, other.collider, VelocityOf(other) - VelocityOf(own)});
}

void PhysicsWorld::SleepOrWakeIslands() {
  restless.assign(motions.size(), false);
  for (const Motion* motion : motions) {
    if (!motion->Drowsy()) restless[islands.find(motion->index)] = true;
  }
  for (Motion* motion : motions) motion->SetAsleep(!restless[islands.find(motion->index)]);
}

void PhysicsWorld::Solve() {
  awake.clear();
  for (Motion* motion : motions) {
    if (motion->Asleep()) continue;
    motion->BeginStep();
    awake.push_back(&motion->rigid);
  }
  if (awake.empty()) return;

  std::erase_if(manifolds, [](const btPersistentManifold* manifold) {
    const Motion* first = Solid::Of(*manifold->getBody0()).motion;
    return (first ? first : Solid::Of(*manifold->getBody1()).motion)->Asleep();
  });
  for (btPersistentManifold* manifold : manifolds) ContactRules::Apply(*manifold);
  // All islands in one group: most are a single cube, and each group has a cost of its own.
  solver.solveGroup(awake.data(), static_cast<int>(awake.size()), manifolds.data(), static_cast<int>(manifolds.size()),
                    nullptr, 0, ContactRules::SolverSettings(), nullptr, nullptr);
}

float PhysicsWorld::FreeFraction(const Motion& motion) const {
  const Solid* solid = motion.Carried();
  if (!solid || !solid->proxy) return 1;
  const OrientedBox& own = solid->Box();
  const float thickness = 2 * std::min({own.halfSize.x, own.halfSize.y, own.halfSize.z});
  const Vec3 path = VelocityOf(*solid) * Time::PhysicsStep;
  const float length = Length(path);
  if (length <= thickness * (motion.setup.continuous ? SweepThreshold : 1)) return 1;

  // The ball is smaller than the body, which thus ends slightly inside: the next step finds a contact at full speed.
  const Capsule ball{own.center, own.center, thickness * SweepRadius};
  float free = length;
  space.ForEachObstacle(*solid, Region(ball.Extent(), path), [&](const OrientedBox& box, const Solid& obstacle) {
    if (obstacle.motion) return;
    // A ball that is already in would hold the body fast, so a smaller one takes its place.
    Capsule probe = ball;
    const float clearance = box.GapTo({own.center, own.center}).width;
    if (clearance < thickness / 2) probe.radius = clearance / 2;
    if (probe.radius <= 0) return;
    if (const auto impact = box.Sweep(probe, path / length, free)) free = impact->distance;
  });
  return free / length;
}

void PhysicsWorld::ReportContacts() {
  for (const NewContact& contact : newContacts) {
    // An earlier callback may have destroyed or switched off either side.
    if (!contact.own || !contact.other || !contact.own->Running()) continue;
    const Contact report{*contact.other, contact.relativeVelocity};
    contact.own->Owner().TellComponents([&](Component& component) { component.OnContact(report); });
  }
}

void PhysicsWorld::ReportTriggers() {
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> visits;
  for (const Solid* trigger : triggers) {
    space.ForEachSolid(Region(trigger->Extent()), AllLayers, [&](const Solid& solid) {
      if (solid.collider.Body() && space.MayCollide(*trigger, solid) && trigger->Box().Overlaps(solid.Box())) {
        visits.emplace_back(trigger->collider, solid.collider);
      }
    });
  }
  for (const auto& [trigger, visitor] : visits) {
    if (!trigger || !visitor || !trigger->Running() || !visitor->Running()) continue;
    Collider& inside = *visitor;
    trigger->Owner().TellComponents([&](Component& component) { component.OnTrigger(inside); });
  }
}
