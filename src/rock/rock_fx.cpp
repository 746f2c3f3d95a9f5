/*
 * Emits the chips, grit, smoke, fire and sparks for knocks and blasts on rock. The settings
 * functions describe five particle systems, which Systems creates on first use and all effects
 * then share. Knock, Sparks and Blast pick random directions around a surface normal and emit into
 * them, so no effect owns any particles. Only the flash of a blast gets a node of its own, which
 * destroys itself when the light has faded.
 */
#include "rock/rock_fx.h"

#include <algorithm>
#include <array>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/particles/particle_system.h"
#include "platform/render/light.h"
#include "platform/render/primitives.h"
#include "platform/scene/node.h"
#include "platform/scene/resources.h"
#include "rock/game_layers.h"

namespace {

using Random::Range;

/// By tier.
constexpr std::array<Color, 12> Rock{{
    {0.62f, 0.64f, 0.66f},
    {0.62f, 0.64f, 0.66f},
    {0.55f, 0.34f, 0.24f},
    {0.6f, 0.4f, 0.2f},
    {0.84f, 0.79f, 0.64f},
    {0.84f, 0.54f, 0.27f},
    {0.56f, 0.5f, 0.5f},
    {0.2f, 0.23f, 0.27f},
    {0.14f, 0.13f, 0.19f},
    {0.5f, 0.27f, 0.2f},
    {0.35f, 0.22f, 0.15f},
    {0.25f, 0.26f, 0.28f},
}};
constexpr Color DustGrey{0.74f, 0.72f, 0.68f};
constexpr Color Soot{0.27f, 0.26f, 0.25f};
/// The dust and fire textures hold this many tiles each way.
constexpr int SheetTiles = 2;

// Tiers outside the table take the nearest end: -1 gives entry 0 and 15 gives entry 11.
Color RockColour(int tier) { return Rock[std::clamp<int>(tier, 0, Rock.size() - 1)]; }
// Just over half way to grey: a red of 0.2 becomes about 0.5.
Color DustColour(int tier) { return Lerp(RockColour(tier), DustGrey, 0.55f); }
// One factor for the whole colour, so with k at 0.2 the brightness varies from 0.8 to 1.2 but the
// hue stays.
Color Vary(Color color, float k, float alpha) { return color.Shaded(Range(1 - k, 1 + k)).WithAlpha(alpha); }

/// Spread evenly over the cap of that half-angle.
Vec3 InCone(Vec3 axis, float degrees) {
  // Equal slices of height cover equal areas of a sphere, so an even choice of height gives an
  // even spread. Picking the angle evenly would crowd the middle. For 60 degrees the height runs
  // from 0.5 to 1.
  const float height = Range(std::cos(degrees * DegToRad), 1);
  const float turn = Range(0, 2 * Pi);
  // The radius of the circle at that height, which gives the direction unit length.
  const float width = std::sqrt(1 - height * height);
  return FromToRotation(Axis::Forward, axis) * Vec3(std::cos(turn) * width, std::sin(turn) * width, height);
}

// The jitter can push a direction somewhat outside the cone. It is at most 0.4 long against a unit
// vector, so the sum is never zero and can be normalized.
Vec3 Billow(Vec3 axis, float degrees) { return Normalized(InCone(axis, degrees) + Random::InUnitBall() * 0.4f); }

Gradient Fade(float fadeIn, float holdTo) {
  Gradient fade{.colors = {}, .alphas = {{fadeIn, 1}, {holdTo, 1}, {1, 0}}};
  // The key goes in front to keep the times in order. Without a fade-in it is left out, since it
  // would clash with the full key at time 0.
  if (fadeIn > 0) fade.alphas.insert(fade.alphas.begin(), {0, 0});
  return fade;
}

ParticleSettings Basic(std::string_view material, int capacity, float gravity) {
  ParticleSettings settings;
  settings.material = Resources::Load<Material>(material);
  settings.capacity = capacity;
  settings.gravity = gravity;
  return settings;
}

ParticleSettings ChipSettings() {
  // Room for the 90 chips of seven blasts at once.
  ParticleSettings chips = Basic("FX/RockChips", 700, 1.5f);
  chips.rotation = {0, 2 * Pi};
  chips.spin = {-12, 12};
  chips.sizeOverLife.keys = {{0, 1}, {0.75f, 1}, {1, 0}};
  // Chips bounce off the scenery but pass through debris, the player and falling charges.
  chips.collision = {
      .layers = QueryMask::Scenery, .bounce = {0.2f, 0.45f}, .dampen = {0.3f, 0.5f}, .radiusScale = 0.5f};
  chips.mesh = PrimitiveMesh(Primitive::Cube);
  return chips;
}

ParticleSettings GritSettings() {
  ParticleSettings grit = Basic("FX/RockDust", 500, 0.6f);
  grit.sizeOverLife = Curve::Linear(1, 0.2f);
  grit.colorOverLife = Fade(0, 0.7f);
  // Strong drag stops the fast grit soon after it leaves the rock.
  grit.drag = 4;
  grit.stretch = {.velocityScale = 0.018f, .lengthScale = 1.2f};
  grit.tiles = SheetTiles;
  return grit;
}

ParticleSettings SmokeSettings() {
  // Gravity is slightly negative, so smoke drifts upwards.
  ParticleSettings smoke = Basic("FX/RockDust", 120, -0.02f);
  smoke.rotation = {0, 2 * Pi};
  smoke.spin = {-0.35f, 0.35f};
  // A puff emitted at size 0.5 starts at 0.2, reaches 0.5 after a fifth of its life and ends at
  // 1.05.
  smoke.sizeOverLife.keys = {{0, 0.4f, 0, 4}, {0.2f, 1}, {1, 2.1f}};
  smoke.colorOverLife = Fade(0.04f, 0.55f);
  smoke.drag = 2.2f;
  smoke.noise = {.strength = 0.18f, .frequency = 0.45f, .scrollSpeed = 0.15f};
  smoke.tiles = SheetTiles;
  // Puffs are large and translucent, so where they overlap the order of drawing shows.
  smoke.sortByDistance = true;
  return smoke;
}

ParticleSettings FireSettings() {
  ParticleSettings fire = Basic("FX/FireAdd", 200, -0.25f);
  fire.rotation = {0, 2 * Pi};
  fire.sizeOverLife.keys = {{0, 0.5f, 0, 4}, {0.3f, 1.1f}, {1, 1.5f}};
  fire.colorOverLife.colors = {
      {0, {1, 0.92f, 0.65f}}, {0.3f, {1, 0.66f, 0.2f}}, {0.65f, {0.9f, 0.32f, 0.06f}}, {1, {0.35f, 0.08f, 0.02f}}};
  fire.colorOverLife.alphas = {{0, 1}, {0.45f, 0.85f}, {1, 0}};
  fire.drag = 5;
  fire.tiles = SheetTiles;
  return fire;
}

ParticleSettings SparkSettings() {
  ParticleSettings sparks = Basic("FX/SparkAdd", 400, 1.1f);
  sparks.colorOverLife = Fade(0, 0.6f);
  // Set after Fade, which returns a gradient without colours and would wipe them.
  sparks.colorOverLife.colors = {{0, {1, 0.95f, 0.75f}}, {0.35f, {1, 0.6f, 0.2f}}, {1, {0.8f, 0.2f, 0.05f}}};
  sparks.collision = {.layers = QueryMask::Scenery, .bounce = 0.35f, .dampen = 0.4f, .lifetimeLoss = 0.2f};
  sparks.stretch = {.velocityScale = 0.03f, .lengthScale = 2};
  return sparks;
}

/// The five systems that all effects share.
class Systems final : public Component {
 public:
  static Systems& I() {
    static Ref<Systems> instance;
    // Tested on each call, so the systems are built on first use and again if the reference has
    // become empty.
    if (!instance) {
      Node& node = Node::Create("RockFx");
      // The component gets its own node as root, and the constructor hangs one child for each
      // system on it.
      instance = node.Add<Systems>(node);
    }
    return *instance;
  }

  explicit Systems(Node& root)
      : chips(root.AddChild("Chips").Add<ParticleSystem>(ChipSettings())),
        grit(root.AddChild("Grit").Add<ParticleSystem>(GritSettings())),
        smoke(root.AddChild("Smoke").Add<ParticleSystem>(SmokeSettings())),
        fire(root.AddChild("Fire").Add<ParticleSystem>(FireSettings())),
        sparks(root.AddChild("Sparks").Add<ParticleSystem>(SparkSettings())) {}

  ParticleSystem& chips;
  ParticleSystem& grit;
  ParticleSystem& smoke;
  ParticleSystem& fire;
  ParticleSystem& sparks;
};

/// The light of a blast, which flickers out and removes itself.
class FlashLight final : public Component {
 public:
  static constexpr float Intensity = 9;
  static constexpr float Reach = 7;

  explicit FlashLight(Light& ownLight) : light(ownLight) {}

  void OnUpdate() override {
    age += Time::Delta();
    const float left = 1 - age / Life;
    // The square makes the light drop fast at first: half way through it is at 2.25 of 9, before a
    // flicker of up to 15 percent. It also keeps the value from going negative when the last step
    // overshoots.
    light.intensity = Intensity * left * left * Range(0.85f, 1.15f);
    if (left <= 0) Owner().Destroy();
  }

 private:
  static constexpr float Life = 0.35f;

  Light& light;
  float age = 0;
};

void EmitFlames(ParticleSystem& fire, Vec3 base, Vec3 normal) {
  for (int i = 0; i < 40; ++i) {
    // The same direction serves for offset and velocity, so each flame moves straight away from
    // the base.
    const Vec3 way = Billow(normal, 80);
    fire.Emit({.position = base + way * Range(0, 0.2f),
               .velocity = way * Range(1.2f, 5),
               .size = Range(0.35f, 0.9f),
               .lifetime = Range(0.3f, 0.7f),
               .color = Colors::White.WithAlpha(Range(0.55f, 0.9f))});
  }
}

void EmitShrapnel(Systems& fx, Vec3 base, Vec3 normal, float radius, int tier) {
  for (int i = 0; i < 60; ++i) {
    fx.sparks.Emit({.position = base,
                    .velocity = InCone(normal, 85) * Range(2.5f, 9) + Axis::Up * Range(0, 1.5f),
                    .size = Range(0.012f, 0.026f),
                    .lifetime = Range(0.5f, 1.4f),
                    .color = Colors::White});
  }
  // Chips start scattered through a ball of 0.3 times the blast radius, 0.6 for a radius of 2,
  // whereas sparks and grit leave from a single point.
  for (int i = 0; i < 90; ++i) {
    fx.chips.Emit({.position = base + Random::InUnitBall() * radius * 0.3f,
                   .velocity = InCone(normal, 80) * Range(2, 8) + Axis::Up * Range(0, 1.5f),
                   .size = Range(0.012f, 0.04f),
                   .lifetime = Range(0.9f, 2),
                   .color = Vary(RockColour(tier), 0.2f, 1)});
  }
  // Grit is the fastest of the three and lives for 0.35 seconds at most, so it shows as a short
  // spray.
  for (int i = 0; i < 50; ++i) {
    fx.grit.Emit({.position = base,
                  .velocity = InCone(normal, 80) * Range(4, 11),
                  .size = Range(0.02f, 0.04f),
                  .lifetime = Range(0.15f, 0.35f),
                  .color = Vary(DustColour(tier), 0.1f, 0.8f)});
  }
}

// A puff is slow and lasts at least 1.3 seconds, while flames last 0.7 at most, so smoke hangs on
// after the fire is gone.
void EmitPuff(ParticleSystem& smoke, Vec3 base, Vec3 normal, Color color) {
  const Vec3 way = Billow(normal, 75);
  smoke.Emit({.position = base + way * Range(0.05f, 0.25f),
              .velocity = way * Range(0.3f, 1.6f) + Axis::Up * Range(0, 0.25f),
              .size = Range(0.4f, 0.75f),
              .lifetime = Range(1.3f, 2.3f),
              .color = color});
}

}  // namespace

void RockFx::Flash::Spawn(Vec3 at) {
  Node& node = Node::Create("BlastFlash");
  node.SetPosition(at);
  // The light is added first because FlashLight keeps a reference to it. Both sit on one node, so
  // they go together when it is destroyed.
  node.Add<FlashLight>(
      node.Add<Light>(Light::Kind::Point, Color{1, 0.62f, 0.3f}, FlashLight::Intensity, FlashLight::Reach));
}

void RockFx::Knock(Vec3 point, Vec3 normal, int tier, float force) {
  Systems& fx = Systems::I();
  // Slightly off the surface, so that grit does not start inside the rock. The normal must have
  // unit length for the offset to hold.
  const Vec3 base = point + normal * 0.02f;
  // Used for chips and grit alike: a force of 0.5 gives five of each, and zero gives none.
  const int count = RoundToInt(force * 10);
  for (int i = 0; i < count; ++i) {
    fx.chips.Emit({.position = base + Random::InUnitBall() * 0.07f,
                   .velocity = InCone(normal, 65) * Range(1, 3.2f),
                   .size = Range(0.012f, 0.03f),
                   .lifetime = Range(0.35f, 0.7f),
                   .color = RockColour(tier)});
  }
  for (int i = 0; i < count; ++i) {
    fx.grit.Emit({.position = base,
                  .velocity = InCone(normal, 75) * Range(2, 5),
                  .size = Range(0.01f, 0.025f),
                  .lifetime = Range(0.1f, 0.25f),
                  .color = DustColour(tier)});
  }
}

void RockFx::Sparks(Vec3 point, Vec3 normal, int count) {
  Systems& fx = Systems::I();
  for (int i = 0; i < count; ++i) {
    fx.sparks.Emit({.position = point + normal * 0.01f,
                    .velocity = InCone(normal, 70) * Range(1.5f, 4.5f),
                    .size = Range(0.008f, 0.016f),
                    .lifetime = Range(0.2f, 0.55f),
                    .color = Colors::White});
  }
}

void RockFx::Blast(Vec3 centre, Vec3 normal, float radius, int tier) {
  Systems& fx = Systems::I();
  const Vec3 base = centre + normal * 0.15f;
  // The light ends up 0.35 from the centre along the normal, in front of the point where the
  // particles start.
  Flash::Spawn(base + normal * 0.2f);
  EmitFlames(fx.fire, base, normal);
  EmitShrapnel(fx, base, normal, radius, tier);
  // The colour is worked out inside the loop, so each puff has its own shade and opacity. Six
  // sooty puffs and eight in the colour of the rock's dust make up the cloud.
  for (int i = 0; i < 6; ++i) EmitPuff(fx.smoke, base, normal, Vary(Soot, 0.12f, Range(0.35f, 0.5f)));
  for (int i = 0; i < 8; ++i) EmitPuff(fx.smoke, base, normal, Vary(DustColour(tier), 0.1f, Range(0.3f, 0.45f)));
}
