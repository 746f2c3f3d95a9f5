/*
 * Draws a second, glowing copy of a treasure's meshes while debris alone hides it from the camera.
 * OnStart makes the copies, switched off; OnUpdate tests the line of sight at intervals and moves
 * linger up or down, which decides whether the copies are enabled. One material serves all
 * treasures, so they pulse together.
 */
#include "player/treasure/treasure_glimpse.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/resources.h"
#include "player/motion.h"
#include "player/treasure/valuable.h"
#include "rock/debris/debris_pool.h"

namespace {

constexpr float Range = 14;
constexpr float MinRange = 0.2f;
constexpr float TestInterval = 0.12f;
constexpr float LingerRate = 4;
constexpr float Faintest = 0.01f;

/// Shared by all treasures. Null without the resource.
const MaterialPtr& GlowMaterial() {
  static MaterialPtr mat;
  if (mat) return mat;
  if (const MaterialPtr source = Resources::Load<Material>("FX/XRay")) {
    // A copy, so that setting the strength does not touch the loaded material.
    mat = source->Copy();
    mat->name = "TreasureGlimpse";
  }
  return mat;
}

bool CoveredByDebris(Vec3 eye, Vec3 point) {
  if (Physics::Linecast(eye, point, DebrisPool::LayerMask)) return true;
  return DebrisPool::I && DebrisPool::I->RayToPile(eye, Normalized(point - eye), Distance(eye, point));
}

}  // namespace

void TreasureGlimpse::Attach(Valuable& treasure) {
  if (!treasure.Owner().Get<TreasureGlimpse>()) treasure.Owner().Add<TreasureGlimpse>(treasure);
}

void TreasureGlimpse::OnStart() {
  if (!GlowMaterial()) return;
  for (const MeshRenderer* part : Owner().AllBelow<MeshRenderer>()) {
    if (!part->mesh || part->Owner().Name() == "Inside") continue;
    // One entry for each submesh, so that the whole mesh glows.
    const std::vector materials(part->mesh->Data().submeshes.size(), GlowMaterial());
    auto& glow = part->Owner().AddChild("Glimpse").Add<MeshRenderer>(part->mesh, materials);
    glow.castsShadows = glow.receivesShadows = false;
    glow.SetEnabled(false);
    glows.emplace_back(glow);
  }
}

void TreasureGlimpse::OnUpdate() {
  if (Time::Now() >= nextTest) {
    nextTest = Time::Now() + TestInterval;
    covered = HiddenByDebrisAlone();
  }
  // When linger has come back to 0, the copies were switched off in that same update, and there is
  // nothing left to do.
  if (glows.empty() || (!covered && linger == 0)) return;

  // A full fade takes 0.25 s.
  linger = MoveTowards(linger, covered ? 1 : 0, LingerRate * Time::Delta());
  for (const Ref<MeshRenderer>& glow : glows) glow->SetEnabled(linger > Faintest);
  GlowMaterial()->Set("_Strength", 0.8f + 0.25f * Wave(3.2));
}

bool TreasureGlimpse::HiddenByDebrisAlone() const {
  if (treasure.Buried() || treasure.Held() || !Camera::Main()) return false;
  const float height = treasure.Size().y;
  const Vec3 eye = Camera::Main()->Owner().Position();
  const Vec3 middle = Owner().PointToWorld({0, height / 2, 0});
  if (const float distance = Distance(eye, middle); distance > Range || distance < MinRange) return false;

  const auto hit = Physics::Linecast(eye, middle, QueryMask::Scenery);
  // The treasure's own collider may stop the line; any other scenery in the way means that debris
  // is not all that hides it.
  if (hit && !hit->collider->Owner().IsWithin(Owner())) return false;
  // The second point lies at 0.9 of the height of an upright treasure, so debris in front of its
  // upper part alone is enough.
  return CoveredByDebris(eye, middle) || CoveredByDebris(eye, middle + Axis::Up * (0.4f * height));
}
