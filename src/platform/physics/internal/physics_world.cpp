/*
 * Runs one physics step over the registered bodies and tells the game what touched. A step finds
 * the contacts, joins touching bodies into islands that sleep or stay awake together, solves and
 * moves those awake, and only then calls components, which may destroy colliders. A body's `index`
 * is both its slot in `motions` and its element in `islands`, so the list must not change between
 * gathering and solving.
 */
#include "platform/physics/internal/physics_world.h"

#include <algorithm>
#include <utility>

#include "platform/physics/internal/contact_rules.h"
#include "platform/scene/node.h"

namespace {

/// Never freed, so that nodes may be destroyed in any order at exit.
PhysicsWorld* instance = nullptr;

Vec3 VelocityOf(const Solid& solid) {
  return solid.motion ? FromBullet(solid.motion->rigid.getLinearVelocity()) : Vec3(0);
}

float DepthOf(const btPersistentManifold& manifold) {
  float depth = 0;
  for (int i = 0; i < manifold.getNumContacts(); ++i)
    depth = std::max(depth, -manifold.getContactPoint(i).getDistance());
  return depth;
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

// The last body fills the gap, so order is not kept: removing slot 1 of four moves slot 3 there.
// The -1 is written last because the body may itself be the last one. `index` is used unchecked,
// so the body must be in the list.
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
  // `Advance` sweeps against fixed solids and needs this list to be fresh since the game last ran.
  space.NoteUnsettled();
  for (Motion* motion : motions) {
    if (motion->Asleep()) continue;
    motion->Advance(space);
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
    // Last step's list becomes the one that `NoteTouch` compares with, to tell a new touch from a
    // lasting one.
    motion->touchedBefore.swap(motion->touching);
    motion->touching.clear();
    motion->staticDepth = 0;
  }
  manifolds.clear();
  newContacts.clear();
  islands.reset(static_cast<int>(motions.size()));

  for (btPersistentManifold* manifold : space.FindContacts()) {
    // `ContactRules::Apply` reads the first point unchecked, so empty ones must not get through.
    if (manifold->getNumContacts() == 0) continue;
    manifolds.push_back(manifold);
    const Solid& a = Solid::Of(*manifold->getBody0());
    const Solid& b = Solid::Of(*manifold->getBody1());
    NoteTouch(a, b);
    NoteTouch(b, a);
    if (a.motion && b.motion) {
      islands.unite(a.motion->index, b.motion->index);
    } else {
      // Fixed solids are not paired with each other, so one side has a motion here. They join no
      // island, or all that rests on one floor would sleep and wake together.
      float& depth = (a.motion ? a : b).motion->staticDepth;
      depth = std::max(depth, DepthOf(*manifold));
    }
  }
}

void PhysicsWorld::NoteTouch(const Solid& own, const Solid& other) {
  if (!own.motion || Contains(own.motion->touching, other.collider)) return;
  own.motion->touching.emplace_back(other.collider);
  if (Contains(own.motion->touchedBefore, other.collider)) return;
  // Taken before the solver changes the speeds: a body falling at 5 onto a fixed floor reports 5
  // upwards.
  newContacts.push_back({own.collider, other.collider, VelocityOf(other) - VelocityOf(own)});
}

void PhysicsWorld::SleepOrWakeIslands() {
  restless.assign(motions.size(), false);
  for (const Motion* motion : motions) {
    // One body that is not drowsy keeps its whole island awake, or wakes it.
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
    // Two moving bodies in contact share an island and so their sleep, which lets either answer
    // for the pair.
    const Motion* first = Solid::Of(*manifold->getBody0()).motion;
    return (first ? first : Solid::Of(*manifold->getBody1()).motion)->Asleep();
  });
  for (btPersistentManifold* manifold : manifolds) ContactRules::Apply(*manifold);
  // All islands in one group: most are a single cube, and each group has a cost of its own.
  solver.solveGroup(awake.data(), static_cast<int>(awake.size()), manifolds.data(), static_cast<int>(manifolds.size()),
                    nullptr, 0, ContactRules::SolverSettings(), nullptr, nullptr);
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
  // Gathered first, since callbacks may change the triggers and the space that these loops walk.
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
    // Called in each step while the overlap lasts, unlike contacts, which are told when they
    // begin.
    trigger->Owner().TellComponents([&](Component& component) { component.OnTrigger(inside); });
  }
}
