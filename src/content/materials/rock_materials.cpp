#include "content/materials/rock_materials.h"

#include "platform/core/noise.h"
#include "platform/render/material.h"
#include "platform/scene/resources.h"

namespace {

/// The walls hide nearly all of the floor and the ceiling, which then need not be shaded.
constexpr DrawState AfterWalls{.queue = RenderQueue::Opaque + 10};
constexpr int TileSize = 96;

MaterialPtr WallMaterial(bool dug) {
  MaterialPtr material = Material::On(Shader::Find("Rock/Wall"));
  material->Set("_Dug", dug ? 1.f : 0.f);
  return material;
}

/// Billows of about 0 to 1, different for each tile.
float Billows(Vec2 p, int tile) {
  float sum = 0.5f;
  float weight = 0.9f;
  p += Vec2(17.3f, 9.1f) * static_cast<float>(tile + 1);
  for (int octave = 0; octave < 4; ++octave, p *= 2.1f, weight *= 0.52f) sum += (Perlin(p.x, p.y) - 0.5f) * weight;
  return sum;
}

/// Two tiles by two, from `colorAt(p, tile)` with p running from -1 to 1 across each.
template <class ColorAt>
TexturePtr Sheet(ColorAt colorAt) {
  return Texture::From(Bitmap::Paint(IVec2(2 * TileSize), [&](int x, int y) {
    const Vec2 p = (Vec2(x % TileSize, y % TileSize) + 0.5f) * (2.f / TileSize) - 1.f;
    return colorAt(p, x / TileSize + 2 * (y / TileSize));
  }));
}

/// How thick a ragged cloud is: nothing at the tile's rim, and about 1 in its middle.
float Cloud(Vec2 p, float billows) { return SmoothStep((1 - Length(p)) * billows * 2.6f - 0.12f); }

Color DustAt(Vec2 p, int tile) {
  const float billows = Billows(p * 1.2f, tile);
  const float lit = Billows(p * 1.2f + Vec2(0, 0.15f), tile);
  return Colors::White.Shaded(0.9f + (billows - lit) * 0.45f).WithAlpha(Cloud(p, billows));
}

Color FlameAt(Vec2 p, int tile) {
  const float billows = Billows(p * 2.2f, tile + 4);
  const float heat = Cloud(p, billows * billows * 1.7f);
  return Lerp(Color{1, 0.5f, 0.2f}, Colors::White, heat * heat).WithAlpha(heat * 0.6f);
}

TexturePtr SparkTexture() {
  constexpr int Size = 32;
  return Texture::From(Bitmap::Paint(IVec2(Size), [](int x, int y) {
    const Vec2 p = (Vec2(x, y) + 0.5f) * (2.f / Size) - 1.f;
    return Colors::White.WithAlpha(SmoothStep((1 - Length(p)) * 1.4f));
  }));
}

MaterialPtr ParticleMaterial(Blend blend, TexturePtr texture, float brightness = 1) {
  MaterialPtr material = Material::On(Shader::Find(StandardShader::Particles), DrawState::Transparent(blend));
  material->Set("_BaseMap", std::move(texture));
  material->Set("_BaseColor", Colors::White.Shaded(brightness));
  return material;
}

}  // namespace

void DefineRockMaterials() {
  const auto define = Resources::Define<Material>;
  define("Rock/Outer", [] { return WallMaterial(false); });
  define("Rock/Inner", [] { return WallMaterial(true); });
  define("Rock/Cube", [] { return Material::On(Shader::Find("Rock/Cube")); });
  define("Rock/Floor", [] { return Material::On(Shader::Find("Rock/Floor"), AfterWalls); });
  define("Rock/Ceiling", [] { return Material::On(Shader::Find("Rock/Ceiling"), AfterWalls); });

  define("FX/RockChips", [] { return Material::On(Shader::Find(StandardShader::Lit)); });
  // Dust is not lit, so it is dimmed to sit in the light of a tunnel.
  define("FX/RockDust", [] { return ParticleMaterial(Blend::Alpha, Sheet(DustAt), 0.62f); });
  define("FX/FireAdd", [] { return ParticleMaterial(Blend::Additive, Sheet(FlameAt)); });
  define("FX/SparkAdd", [] { return ParticleMaterial(Blend::Additive, SparkTexture(), 1.6f); });
}
