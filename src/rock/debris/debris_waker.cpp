/*
 * Asks the pool, at most once in each WakeInterval, to wake the resting cubes inside an enabled
 * box collider.
 */
#include "rock/debris/debris_waker.h"

#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/scene/node.h"
#include "rock/debris/debris_pool.h"

namespace {

constexpr float WakeInterval = 0.08f;
constexpr float Margin = 0.03f;

}  // namespace

DebrisWaker::DebrisWaker(BoxCollider& space) : box(space) {}

void DebrisWaker::OnPhysicsStep() {
  DebrisPool* pool = DebrisPool::I.Get();
  if (!box || !box->Enabled() || !pool || pool->RestCount() == 0 || Time::Now() < next) return;
  next = Time::Now() + WakeInterval;
  const Node& node = box->Owner();
  // The margin is added after scaling, so it stays 0.03 in world units whatever the node's scale.
  pool->WakeInBox(node.PointToWorld(box->Center()), box->Size() * 0.5f * node.WorldScale() + Margin, node.Rotation());
}
