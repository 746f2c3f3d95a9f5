/*
 * Places dynamite and burns it down. Find is the aim test for both charges, and TryPlace spends a
 * bundle only once it has a spot. Each update ages the fuse, moves and flickers its burning tip,
 * and at intervals checks the rock behind; without support the bundle drops as a rigid body and
 * goes on burning. When the fuse is spent it detonates and destroys its node.
 */
#include "player/explosives/dynamite.h"

#include "game/progress/achievements.h"
#include "game/progress/progress.h"
#include "game/services/port_shaders.h"
#include "game/services/sfx.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/light.h"
#include "platform/scene/node.h"
#include "rock/game_layers.h"
#include "rock/walls/voxel_wall.h"
#include "ui/kit/ui_kit.h"

namespace {

/// The share of the fuse that is gone at the end.
constexpr float FuseBurnt = 0.92f;
constexpr float BeadSize = 0.011f;
constexpr float SparkIntensity = 0.03f;
constexpr float TickInterval = 0.25f;
constexpr float SupportInterval = 0.1f;

ParticleSettings SparkSettings() {
  ParticleSettings sparks;
  sparks.capacity = 200;
  sparks.rate = {55, 110};
  sparks.shape.kind = EmitterShape::Kind::Sphere;
  sparks.shape.radius = 0.003f;
  sparks.lifetime = {0.12f, 0.32f};
  sparks.speed = {0.3f, 1.1f};
  sparks.size = {0.006f, 0.013f};
  sparks.color = {1, 0.9f, 0.6f};
  sparks.otherColor = Color{1, 0.55f, 0.15f};
  sparks.gravity = 1.3f;
  sparks.colorOverLife = {{{0, {1, 0.95f, 0.75f}}, {1, {1, 0.4f, 0.1f}}}, {{0, 1}, {1, 0}}};
  sparks.material = Dynamite::Particles(true);
  sparks.stretch = {.velocityScale = 0.035f, .lengthScale = 1.2f};
  return sparks;
}

ParticleSettings SmokeSettings() {
  ParticleSettings smoke;
  smoke.rate = 14;
  smoke.shape.kind = EmitterShape::Kind::Sphere;
  smoke.shape.radius = 0.004f;
  smoke.lifetime = {0.9f, 1.6f};
  smoke.speed = {0.03f, 0.1f};
  smoke.size = {0.015f, 0.03f};
  smoke.color = {0.33f, 0.32f, 0.31f, 0.22f};
  smoke.gravity = -0.03f;
  smoke.sizeOverLife = Curve::Linear(1, 3.5f);
  // Each puff fades in over the first 15% of its life, so none pops up at the fuse.
  smoke.colorOverLife.alphas = {{0, 0}, {0.15f, 1}, {1, 0}};
  smoke.noise = {.strength = 0.05f, .frequency = 1.2f};
  smoke.material = Dynamite::Particles(false);
  return smoke;
}

}  // namespace

std::optional<SurfaceSpot> Dynamite::Find(const Node& eye) {
  const auto hit = Physics::Raycast(eye.Position(), eye.Forward(), Reach, QueryMask::Scenery);
  // Only the first scenery on the ray counts, so anything else standing in front of the rock
  // yields no spot.
  if (!hit || !hit->collider->Owner().GetAbove<VoxelWall>()) return std::nullopt;
  return SurfaceSpot{hit->point, hit->normal};
}

bool Dynamite::TryPlace(const Node& eye) {
  const auto spot = Find(eye);
  if (!spot || !Progress::UseOne(ShopItemId::Dynamite)) return false;
  Place(*spot);
  return true;
}

Dynamite& Dynamite::Place(SurfaceSpot spot) {
  Node& node = Node::Create("Dynamite");
  ChargeMount::Stick(node, spot, StandOff);
  Sfx::Play(SfxId::Clack, spot.point, 0.6f, 1.2f);
  return node.Add<Dynamite>(spot.normal);
}

Node* Dynamite::BuildBundle(Node& root) {
  Node& bundle = ChargeMount::AddModel(root, "Props/Dynamite", "Bundle");
  bundle.SetLocalRotation(Euler(0, 180, 0));
  return bundle.FindChild("Fuse");
}

MaterialPtr Dynamite::Particles(bool additive) {
  MaterialPtr material =
      Material::On(PortShaders::ParticleUnlit(), DrawState::Transparent(additive ? Blend::Additive : Blend::Alpha));
  material->Set("_BaseMap", UiKit::Glow()->texture);
  return material;
}

void Dynamite::OnCreate() {
  fuse = BuildBundle(Owner());
  // The tip hangs on the root and not on the fuse, whose shrinking scale would squash the bead.
  tip = &Owner().AddChild("Tip");
  bead = &ChargeMount::AddLamp(*tip, "Bead", {1, 0.85f, 0.55f});
  spark = &tip->AddChild("Spark").Add<Light>(Light::Kind::Point, Color{1, 0.58f, 0.22f}, SparkIntensity, 0.35f);
  // Burn uses tip, bead and spark, so they must exist by now; it runs before the particles start,
  // so that these begin at the fuse's end.
  Burn();
  tip->AddChild("Sparks").Add<ParticleSystem>(SparkSettings()).Play();
  tip->AddChild("Smoke").Add<ParticleSystem>(SmokeSettings()).Play();
}

void Dynamite::OnUpdate() {
  // The flicker below does not depend on the delta and would go on while time stands still.
  if (Time::Delta() == 0) return;
  if (!falling && Time::Now() >= nextSupportCheck) {
    nextSupportCheck = Time::Now() + SupportInterval;
    if (!ChargeMount::Supported(Owner(), normal)) Fall();
  }

  age += Time::Delta();
  // Going halfway to a random value softens the flicker and keeps it within 0.25 to 1.4.
  flick = Lerp(flick, Random::Range(0.25f, 1.4f), 0.5f);
  Burn();
  // True on the frame in which age passes a multiple of 0.25. At age 0.51 with a delta of 0.02 the
  // remainder is 0.01, so it ticks; at 0.53 it is 0.03, and it does not.
  if (Time::Delta() > Repeat(age, TickInterval)) Sfx::Play(SfxId::Clack, Owner().Position(), 0.12f, 2.6f);
  if (age < Fuse) return;

  Achievements::OnDynamite();
  Detonate(ChargeMount::BlastCentre(Owner(), normal), normal, Radius, Damage, DustShare);
  Owner().Destroy();
}

void Dynamite::Fall() {
  falling = true;
  // The blast centre is now taken 0.1 below the bundle, whichever way the old surface faced.
  normal = Axis::Up;
  Owner().SetLayer(GameLayer::FallingCharge);
  Owner().Add<BoxCollider>(Vec3(0, 0, -0.005f), Vec3(0.075f, 0.19f, 0.068f));
  auto& body = Owner().Add<RigidBody>(RigidBody::Setup{.mass = 0.6f, .continuous = true});
  body.SetAngularVelocity(Random::InUnitBall() * 2.f);
}

void Dynamite::Burn() {
  if (fuse) {
    // Shrinks before the tip is placed, since PointToWorld takes in the new scale. At 1.5 s of 3
    // the scale is 1 - 0.92 * 0.5 = 0.54, and at the end 0.08 is left.
    fuse->SetLocalScale({1, 1 - FuseBurnt * Clamp01(age / Fuse), 1});
    tip->SetPosition(fuse->PointToWorld(FuseEnd));
  }
  spark->intensity = SparkIntensity * flick;
  bead->SetLocalScale(BeadSize * (0.75f + 0.45f * flick));
}
