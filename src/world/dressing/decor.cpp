/*
 * Props enter their colliders in one shared list while they exist, and `PassThrough` walks it to
 * switch collisions with a cube. A prop created later is not covered by an earlier call.
 */
#include "world/dressing/decor.h"

#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/node.h"

namespace {

std::vector<Ref<Collider>> all;

}  // namespace

void Decor::PassThrough(RigidBody& cube, bool on) {
  Collider* shape = cube.Shape();
  if (!shape) return;
  for (const Ref<Collider>& prop : all) {
    if (prop) Physics::SetPairIgnored(*shape, *prop, on);
  }
}

void Decor::OnCreate() {
  box = Owner().Get<Collider>();
  if (box) all.push_back(box);
}

void Decor::OnDestroy() { std::erase(all, box); }
