/*
 * Passes a body from the physics simulation to a machine, and from there back to the debris pool.
 */
#include "player/intake.h"

#include "platform/physics/collider.h"
#include "rock/debris/debris_pool.h"

namespace Intake {

void LeavePile(const RigidBody& body) {
  if (DebrisPool::I) DebrisPool::I->WakeAbove(body.Position(), body.Owner().LocalScale().x);
}

void Seize(RigidBody& body) {
  LeavePile(body);
  body.SetKinematic(true);
  body.Shape()->SetEnabled(false);
}

int Swallow(RigidBody& cube) {
  // The tier is read before the pool takes the cube back.
  const int tier = DebrisPool::TierOf(cube);
  DebrisPool::I->Despawn(cube, false);
  return tier;
}

}  // namespace Intake
