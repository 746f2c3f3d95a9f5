/*
 * Makes a lantern model glow: Setup finds its parts by name, notes their emission and size, then
 * adds a point light and an additive halo that turns to the camera. Each late update takes a
 * single noise value and drives lamp, flame, emissions and halo from it, so that they waver in
 * step. A model without the named parts still gets its lamp and halo, placed by default measures.
 */
#include "world/dressing/lantern_glow.h"

#include "game/services/port_shaders.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/scene/node.h"
#include "ui/kit/ui_kit.h"

namespace {

constexpr Color LampColour{1, 0.72f, 0.42f};
constexpr Color HaloColour{1, 0.62f, 0.3f};
constexpr float HaloAlpha = 0.28f;
/// The halo's width for each metre of the glass's half height.
constexpr float HaloScale = 5.2f;
constexpr int HaloQueue = RenderQueue::Transparent + 10;

// For a model without those parts.
constexpr float DefaultFlameHeight = 0.17f;
constexpr float DefaultGlassHalfHeight = 0.07f;

/// Keeps the parts of that name, which surround the lamp, from shadowing the room. Returns the last, or null.
MeshRenderer* Unshadow(Node& lantern, std::string_view name) {
  MeshRenderer* last = nullptr;
  for (MeshRenderer* part : lantern.AllBelow<MeshRenderer>()) {
    if (part->Owner().Name() != name) continue;
    part->castsShadows = false;
    last = part;
  }
  return last;
}

}  // namespace

// The emission is read once, here, so that Brighten scales the first colour and not its own last
// result. A null renderer gives an ember that Brighten skips.
LanternGlow::Ember LanternGlow::Ember::Of(MeshRenderer* renderer) {
  const MaterialPtr own = renderer ? renderer->OwnMaterial() : nullptr;
  return {own, own ? own->GetColor("_EmissionColor") : Colors::Clear};
}

void LanternGlow::Ember::Brighten(float k) const {
  if (material) material->Set("_EmissionColor", emission * k);
}

LanternGlow& LanternGlow::Attach(Node& root, float intensity, float range, bool shadows) {
  auto& glow = root.Add<LanternGlow>();
  glow.Setup(intensity, range, shadows);
  return glow;
}

void LanternGlow::Setup(float intensity, float range, bool shadows) {
  Node& lantern = Owner();
  MeshRenderer* flamePart = Unshadow(lantern, "Flame");
  MeshRenderer* glassPart = Unshadow(lantern, "Glass");
  Unshadow(lantern, "Wire");

  if (flamePart) flame = flamePart->Owner();
  flameEmber = Ember::Of(flamePart);
  glassEmber = Ember::Of(glassPart);
  // Set before AddLamp, which reads it.
  baseIntensity = intensity;
  // Without a glass part this is 0.07 * 5.2, about 0.36 m.
  haloSize = (glassPart ? glassPart->WorldBounds().HalfSize().y : DefaultGlassHalfHeight) * HaloScale;

  const Vec3 flamePoint =
      flamePart ? flamePart->WorldBounds().Center() : lantern.Position() + lantern.Up() * DefaultFlameHeight;
  AddLamp(flamePoint + lantern.Up() * 0.01f, range, shadows);
  AddHalo(flamePoint);
}

void LanternGlow::AddLamp(Vec3 position, float range, bool shadows) {
  Node& node = Owner().AddChild("Light");
  node.SetPosition(position);
  lamp = node.Add<Light>(Light::Kind::Point, LampColour, baseIntensity, range);
  lamp->castsShadows = shadows;
  lamp->shadowNearPlane = 0.11f;
  lamp->shadowStrength = 0.6f;
  lamp->shadowBias = 0.02f;
}

void LanternGlow::AddHalo(Vec3 position) {
  haloMat = Material::On(PortShaders::ParticleUnlit(), DrawState::Transparent(Blend::Additive, HaloQueue));
  haloMat->Set("_BaseMap", UiKit::Glow()->texture);
  MeshRenderer& quad = CreatePrimitive(Primitive::Quad, "Halo", &Owner(), haloMat);
  quad.castsShadows = false;
  quad.receivesShadows = false;
  halo = quad.Owner();
  halo->SetPosition(position);
}

// For noise from 0 to 1, the lamp and the emissions run from 0.8 to 1.2 of their base, the flame's
// height from 0.85 to 1.2 and the halo's size from 0.92 to 1.04.
void LanternGlow::OnLateUpdate() {
  const float n = noise.Now();
  const float k = 0.8f + 0.4f * n;
  if (lamp) lamp->intensity = k * baseIntensity;
  if (flame) flame->SetLocalScale({1, 0.85f + 0.35f * n, 1});
  flameEmber.Brighten(k);
  glassEmber.Brighten(k);

  const Camera* camera = Camera::Main();
  if (!camera || !halo) return;
  const Node& eye = camera->Owner();
  // Looks from the eye towards the halo, which turns the quad's visible side to the camera. The
  // eye's own up keeps it level with the picture when the camera tilts.
  halo->SetRotation(LookRotation(halo->Position() - eye.Position(), eye.Up()));
  halo->SetLocalScale(haloSize * (0.92f + 0.12f * n));
  haloMat->Set("_BaseColor", HaloColour.WithAlpha(HaloAlpha * k));
}
