/*
 * Checks how particles are emitted, moved, collided and drawn, and how the curves and gradients
 * that shape them are evaluated. Each particle test builds a system from its settings, emits by
 * rate or by hand, and then either runs game time and looks at count and position, or looks at the
 * rendered picture.
 */
#include "platform/particles/particle_system.h"

#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "support/studio.h"

namespace {

class Particles : public Studio {
 protected:
  static ParticleSystem& Make(ParticleSettings settings) {
    settings.material = Tinted(StandardShader::Particles, Colors::White, DrawState::Transparent(Blend::Alpha));
    return Node::Create("Particles").Add<ParticleSystem>(std::move(settings));
  }

  static Vec3 OnlyPosition(ParticleSystem& system) {
    EXPECT_EQ(system.Count(), 1);
    Vec3 found;
    // Used only to read: the predicate notes the position and returns false, so no particle is
    // removed.
    system.KillWhere([&](Vec3 position) {
      found = position;
      return false;
    });
    return found;
  }
};

TEST_F(Particles, EmitAtTheirRateInGameTimeUpToTheCapacity) {
  ParticleSystem& system = Make({.capacity = 30, .rate = 20, .lifetime = 2});
  system.Play();
  harness.Run(1);
  EXPECT_NEAR(system.Count(), 20, 1);
  Time::SetScale(0);
  harness.Run(3);
  EXPECT_NEAR(system.Count(), 20, 1);
  Time::SetScale(1);
  // Without the limit there would be about 38 particles. The oldest is 1.9 s old in game time,
  // still under its lifetime of 2 s, so the count sits exactly at the capacity.
  harness.Run(0.9);
  EXPECT_EQ(system.Count(), 30);
  system.Stop();
  harness.Run(2.1);
  EXPECT_EQ(system.Count(), 0);

  system.settings.prewarm = true;
  // No frame has run since `Play`, so prewarming alone must have filled the system.
  system.Play();
  EXPECT_GT(system.Count(), 25);
}

TEST_F(Particles, EveryLookIsDrawnInItsColour) {
  for (const ParticleSettings& look : {ParticleSettings{}, ParticleSettings{.mesh = PrimitiveMesh(Primitive::Cube)},
                                       ParticleSettings{.stretch = ParticleStretch{.lengthScale = 3}}}) {
    ParticleSystem& system = Make(look);
    system.Emit({.position = {1, 0, 0}, .velocity = {0.1f, 0, 0}, .size = 0.5f, .color = Red});
    EXPECT_TRUE(Shows({0.9f, 0, 0}, Red));
    // The particle at x = 1 covers 0.9 but not the origin; only the stretched one, drawn out along
    // its velocity, reaches that far.
    EXPECT_TRUE(Shows({}, look.stretch ? Red : Colors::Black));
    system.Clear();
  }
}

TEST_F(Particles, OnlyLocalOnesMoveWithTheirNode) {
  for (const bool worldSpace : {true, false}) {
    ParticleSystem& system = Make({.worldSpace = worldSpace, .color = Green});
    system.EmitAt({}, 1);
    system.Owner().SetPosition({2, 0, 0});
    EXPECT_TRUE(Shows({worldSpace ? 0 : 2, 0, 0}, Green));
    system.Clear();
  }
}

TEST_F(Particles, SwirlInTowardsTheirNode) {
  ParticleSystem& system = Make({.worldSpace = false, .radialSpeed = -1, .orbitSpeed = Pi / 2});
  // After one second the radius has shrunk from 2 to 1 and the angle has grown by a quarter turn,
  // from the x axis to the y axis.
  system.Emit({.position = {2, 0, 0}, .lifetime = 2});
  harness.Run(1);
  EXPECT_LT(Distance(OnlyPosition(system), {0, 1, 0}), 0.1f);
}

TEST_F(Particles, FallAndComeToRestOnTheLayersThatTheyHit) {
  Node::Create("Floor").Add<BoxCollider>(Vec3(), Vec3(4, 1, 4));
  for (const LayerBits layers : {LayersOf(0), LayersOf(1)}) {
    ParticleSystem& system = Make({.gravity = 1, .collision = ParticleCollision{.layers = layers, .bounce = 0.3f}});
    system.Emit({.position = {0, 2, 0}, .size = 0.02f, .lifetime = 3});
    harness.Run(2);
    const bool hits = HasLayer(layers, 0);
    // The floor's top is at 0.5, and half the particle's size makes 0.51. On the other layer it
    // falls freely for 2 s, about 19.6 from its start at 2.
    EXPECT_NEAR(OnlyPosition(system).y, hits ? 0.51f : -17.7f, hits ? 0.01f : 0.3f);
  }
}

TEST(Curves, PassThroughTheirKeysAndHoldBeyondThem) {
  EXPECT_FLOAT_EQ(Curve::Linear(1, 0.2f).At(0.25f), 0.8f);
  const Curve shrink{{{0, 1}, {0.75f, 1}, {1, 0}}};
  EXPECT_FLOAT_EQ(shrink.At(0.5f), 1);
  EXPECT_FLOAT_EQ(shrink.At(0.875f), 0.5f);
  EXPECT_FLOAT_EQ(shrink.At(2), 0);
  const Gradient fade{.colors = {{0, Colors::Black}, {1, Colors::White}}, .alphas = {{0.5f, 1}, {1, 0}}};
  // Colours and alphas have separate keys: at 0.25 the colour is a quarter of the way to white,
  // while the alpha still holds its first key's 1.
  EXPECT_EQ(fade.At(0.25f), (Color{0.25f, 0.25f, 0.25f, 1}));
  EXPECT_FLOAT_EQ(fade.At(0.75f).a, 0.5f);
}

}  // namespace
