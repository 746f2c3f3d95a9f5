/*
 * Turns the charge into a field of view, a particle rate and a light once a frame. The glow and
 * its light are made on the first tick as children of the eye, then kept and only adjusted.
 */
#include "player/fists/charge_effects.h"

#include "platform/core/time.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/node.h"
#include "player/ease.h"
#include "player/explosives/dynamite.h"
#include "player/fists/punch_charge.h"

namespace {

/// Degrees, at full charge.
constexpr float Narrowing = 7;
/// Degrees a second.
constexpr float KickDecay = 30;
constexpr float FovSharpness = 16;

ParticleSettings GlowSettings() {
  ParticleSettings glow;
  glow.capacity = 300;
  glow.worldSpace = false;
  glow.shape.kind = EmitterShape::Kind::Sphere;
  glow.shape.radius = 0.17f;
  glow.lifetime = {0.25f, 0.42f};
  // Negative, so sparks born on the sphere move in towards its centre.
  glow.speed = {-0.75f, -0.35f};
  glow.size = {0.006f, 0.016f};
  glow.color = {0.35f, 0.65f, 1};
  glow.otherColor = Color{0.65f, 0.9f, 1};
  glow.colorOverLife.alphas = {{0, 0}, {0.3f, 1}, {0.8f, 1}, {1, 0}};
  glow.material = Dynamite::Particles(true);
  glow.stretch = {.velocityScale = 0.025f, .lengthScale = 1.1f};
  return glow;
}

}  // namespace

void ChargeEffects::Tick(Node& eye, const PunchCharge& charge, Vec3 fist) {
  const float level = charge.Charge();
  UpdateView(eye, level);

  if (!chargeGlow) CreateGlow(eye);
  // Inside the green range the part that grows is raised by 1.6: a level of 0.8 gives 30 + 136 *
  // 1.6 = 247.6.
  chargeGlow->settings.rate = charge.Charging() ? 30 + level * 170 * (PunchCharge::InGreen(level) ? 1.6f : 1) : 0;
  chargeLight->intensity = 0.9f * level * level;
  chargeLight->SetEnabled(charge.Charging());
  // The particles live in the node's space, so once charging ends it stays put and the last sparks
  // fade in place.
  if (charge.Charging()) chargeGlow->Owner().SetPosition(fist);
}

void ChargeEffects::UpdateView(const Node& eye, float charge) {
  auto* view = eye.Get<Camera>();
  if (!view) return;
  // Read before the first change, since later readings would include the narrowing.
  if (!baseFov) baseFov = view->fieldOfView;

  const float dt = Time::UnscaledDelta();
  fovKick = MoveTowards(fovKick, 0, KickDecay * dt);
  const float target = *baseFov - Narrowing * Ease::OutCubic(charge) + fovKick;
  // The exponential makes the approach independent of the frame rate; at 60 frames a second it
  // covers about 23% of the gap each time.
  view->fieldOfView = Lerp(view->fieldOfView, target, 1 - std::exp(-FovSharpness * dt));
}

void ChargeEffects::CreateGlow(Node& eye) {
  Node& node = eye.AddChild("ChargeGlow");
  chargeGlow = &node.Add<ParticleSystem>(GlowSettings());
  chargeGlow->Play();
  chargeLight = &node.AddChild("ChargeLight").Add<Light>(Light::Kind::Point, Color{0.4f, 0.65f, 1}, 0.f, 1.1f);
}
