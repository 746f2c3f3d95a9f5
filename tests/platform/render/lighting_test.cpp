/*
 * Measures how much light reaches a white wall and compares it with the lighting formula or with
 * another reading of the same point. The fixture puts up the wall, Shine adds a light of range 8
 * in front of it, and LightAt turns the pixel seen there back into linear light. Each reading
 * draws the scene anew, so a test can change a light or a caster and simply read again.
 */
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "support/studio.h"

namespace {

/// A white wall through the origin, facing the camera.
class Lighting : public Studio {
 protected:
  Lighting() { Put(Primitive::Quad, white, {}, Vec3(20)); }

  static Light& Shine(Light::Kind kind, Vec3 position, float intensity) {
    Light& light = Node::Create("Light").Add<Light>(kind, Colors::White, intensity, 8.0f);
    light.Owner().SetPosition(position);
    return light;
  }

  // Wall and lights are white, so one channel stands for all three. The sums hold only in linear
  // light, hence the conversion.
  float LightAt(Vec3 world) { return SrgbToLinear(SeenAt(world).y / 255.0f); }

  MaterialPtr white = Tinted(StandardShader::Lit, Colors::White);
};

TEST_F(Lighting, EachKindOfLightFollowsItsLaw) {
  Light& light = Shine(Light::Kind::Point, {0, 0, -2}, 1);
  // Inverse square gives 1/4 at distance 2, and the fade toward the range multiplies it by (1 -
  // (2/8)^4)^2 = 0.992. The next point adds the slant: 1/8 * 0.969 * cos 45 = 0.086. At range 2.5
  // the fade alone takes 0.25 down to 0.087.
  EXPECT_NEAR(LightAt({}), 0.248f, 0.01f);
  EXPECT_NEAR(LightAt({2, 0, 0}), 0.086f, 0.005f);
  light.range = 2.5f;
  EXPECT_NEAR(LightAt({}), 0.087f, 0.005f);

  light.range = 8;
  light.kind = Light::Kind::Spot;
  EXPECT_NEAR(LightAt({}), 0.248f, 0.01f);
  // The point is 19 degrees off the axis, outside the cone, where not even a trace may remain.
  EXPECT_EQ(LightAt({0.7f, 0, 0}), 0);

  light.kind = Light::Kind::Directional;
  light.intensity = 0.4f;
  light.Owner().SetRotation(Euler(60, 0, 0));
  Ambient::Set({0.5f, 0.5f, 0.5f});
  // The light strikes at 60 degrees, so 0.4 * cos 60 = 0.2, with the ambient light added on top.
  EXPECT_NEAR(LightAt({2, 0, 0}), 0.2f + SrgbToLinear(0.5f), 0.01f);
}

// With clipping, 1.2 and 3 would both read as full white.
TEST_F(Lighting, BrightLightRollsOffInsteadOfClipping) {
  Light& sun = Shine(Light::Kind::Directional, {}, 1.2f);
  const float bright = LightAt({});
  sun.intensity = 3;
  EXPECT_GT(LightAt({}), bright + 0.05f);
}

// The strong light is added last, so taking lights in order of creation could leave it out. The
// dim ones are over 6 away and together add less than 0.001.
TEST_F(Lighting, TheNearestLightsWinAmongMany) {
  for (int i = 0; i < 12; ++i) Shine(Light::Kind::Point, {i - 6, 6, -1}, 0.001f);
  Shine(Light::Kind::Point, {0, 0, -2}, 1);
  EXPECT_NEAR(LightAt({}), 0.248f, 0.01f);
}

TEST_F(Lighting, ShadowsFallEveryWayFromALightAndSpareTheOpenWall) {
  Light& light = Shine(Light::Kind::Point, {0, 0, -1}, 3);
  // As wide as a ceiling lamp's cone.
  light.spotAngle = 165;
  light.innerSpotAngle = 110;
  for (const Light::Kind kind : {Light::Kind::Point, Light::Kind::Spot}) {
    light.kind = kind;
    // Seen from the light, the first four spots lie mostly to one side each and the last mostly
    // ahead, so shadows are tried in five directions.
    for (const Vec3& spot :
         {Vec3(2, 0.5f, 0), Vec3(-2, 0.5f, 0), Vec3(0.5f, 2, 0), Vec3(0.5f, -2, 0), Vec3(0.8f, 0.5f, 0)}) {
      light.castsShadows = false;
      const float open = LightAt(spot);
      ASSERT_GT(open, 0.01f) << static_cast<int>(kind);
      light.castsShadows = true;
      // Exact equality: with nothing in the way, the wall must not shade itself at all.
      EXPECT_EQ(LightAt(spot), open) << static_cast<int>(kind);
      Node& blocker = Put(Primitive::Sphere, white, Lerp(light.Owner().Position(), spot, 0.4f), Vec3(0.2f));
      EXPECT_LT(LightAt(spot), open * 0.1f) << static_cast<int>(kind);
      blocker.Destroy();
    }
  }
}

// The blocker sits midway between light and origin. Lit, the origin reads about 0.26, far above
// the limit of 0.02.
TEST_F(Lighting, AKeptShadowFollowsEveryChangeOfItsCaster) {
  Shine(Light::Kind::Point, {2, 0, -2}, 3).castsShadows = true;
  const Vec3 between{1, 0, -1};
  const auto shadowed = [&] { return LightAt({}) < 0.02f; };
  Node& blocker = Put(Primitive::Cube, white, between, Vec3(0.4f));
  EXPECT_TRUE(shadowed());
  blocker.SetPosition({1, 2, -1});
  EXPECT_FALSE(shadowed());
  blocker.SetPosition(between);
  // Many still frames in a row, because a shadow that is kept has to stay valid and not fade or
  // expire.
  for (int frame = 0; frame < 40; ++frame) ASSERT_TRUE(shadowed()) << "frame " << frame;
  blocker.Get<MeshRenderer>()->castsShadows = false;
  EXPECT_FALSE(shadowed());

  blocker.SetActive(false);
  std::vector<Mat4> copies(2, Compose({1, 2, -1}, Quat(), Vec3(0.4f)));
  // Both copies start out of the way, and one moves into the light's path for version 2. Mesh,
  // count and bounds stay the same, so the raised version announces the change.
  for (const int version : {1, 2}) {
    Draw::Instanced(PrimitiveMesh(Primitive::Cube), white, copies, Bounds::FromCenter({}, Vec3(6)), version);
    EXPECT_EQ(shadowed(), version == 2);
    copies[1] = Compose(between, Quat(), Vec3(0.4f));
  }
}

}  // namespace
