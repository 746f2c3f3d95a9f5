#pragma once

#include <vector>

#include "platform/physics/rigid_body.h"
#include "platform/scene/node.h"

/// How the vacuum and the shredder take a body in. Only a loose body may be seized, and a seized one is no longer
/// loose, so no cube ever ends up in both.
namespace Intake {

/// False for a cube that has gone back to the pool.
inline bool IsInPlay(const Ref<RigidBody>& body) { return body && body->Owner().ActiveInScene(); }
inline bool IsLoose(const Ref<RigidBody>& body) { return IsInPlay(body) && !body->Kinematic(); }

/// Wakes the cubes that lie on the body.
void LeavePile(const RigidBody& body);
/// Takes the body out of physics, for the machine to move by hand.
void Seize(RigidBody& body);
/// Returns a seized cube to the pool, and gives its tier.
int Swallow(RigidBody& cube);

/// Calls `advance` for each record whose body `rb` is still in play, the newest first, and keeps those for which it
/// returns true.
template <class Record, class Advance>
void AdvanceAll(std::vector<Record>& records, Advance&& advance) {
  for (auto record = records.rbegin(); record != records.rend(); ++record) {
    if (!IsInPlay(record->rb) || !advance(*record)) record->rb = nullptr;
  }
  std::erase_if(records, [](const Record& record) { return !record.rb; });
}

}  // namespace Intake
