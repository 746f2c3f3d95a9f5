/*
 * Dresses the scene behind the title and sways its camera. SetDressing has the backdrop built with
 * a carved tunnel, heaps rubble beside it, places a lantern and sets up light and dust. Carving
 * and rubble draw from generators with fixed seeds, so the number and order of the draws decide
 * the result: one draw more or less changes everything that comes after it. TitleCameraSway sets
 * its pose once and then, in each update, adds slow waves and a smoothed pointer offset to it.
 */
#include "ui/screens/title_backdrop.h"

#include <algorithm>
#include <array>

#include "game/services/port_shaders.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/particles/particle_system.h"
#include "platform/render/light.h"
#include "platform/scene/scene.h"
#include "platform/system/display.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"
#include "ui/kit/ui_kit.h"
#include "world/building/world_builder.h"
#include "world/definition/seeded_random.h"
#include "world/dressing/lantern_glow.h"
#include "world/dressing/prop_library.h"

namespace {

constexpr int TunnelSeed = 7;
constexpr int RubbleSeed = 3;
constexpr float WallFace = 3;
constexpr float TunnelAxis = 1.15f;
constexpr float CubeScale = DebrisPool::UsualScale;

struct Heap {
  Vec3 centre;
  float radius;
  float height;
  int cubes;
  int highestTier;
};

const std::array<Heap, 4> Heaps{{
    {{1.15f, 0, 2.35f}, 0.95f, 0.55f, 420, 2},
    {{1.1f, 0, 3.5f}, 0.5f, 0.3f, 90, 2},
    {{0.45f, 0, 1.35f}, 0.45f, 0.12f, 50, 1},
    {{-0.5f, 0, 2.6f}, 0.35f, 0.1f, 25, 1},
}};

/// Draws twice, whatever the answer. The tunnel flares at its mouth, and its ceiling sinks as it goes in.
bool InTunnel(Vec3 point, SeededRandom& chance) {
  const float depth = point.z - WallFace;
  // Half the width shrinks from 0.73 at the face to 0.55 at a depth of 0.6, and the ceiling from
  // 2.1 to 1.95 at 0.5.
  const float halfWidth = 0.55f + 0.18f * Clamp01(1 - depth / 0.6f);
  const float ceiling = 1.95f + 0.15f * Clamp01(1 - 2 * depth);
  // Drawn ahead of the test, because inside the condition && could skip the second draw and shift
  // the sequence for later voxels.
  const float raggedSide = 0.12f * chance.NextFloat();
  const float raggedTop = 0.15f * chance.NextFloat();
  return std::abs(point.x - TunnelAxis) <= halfWidth + raggedSide && point.y <= ceiling + raggedTop - 0.05f * depth;
}

void CarveTunnel() {
  constexpr float Step = VoxelWall::VoxelSize;
  SeededRandom chance(TunnelSeed);
  Vec3 at;
  // Starts half a step in, so that the samples fall inside the voxels and not on their borders.
  for (at.z = WallFace + Step / 2; at.z < 5.4f; at.z += Step) {
    for (at.y = Step / 2; at.y < 2.3f; at.y += Step) {
      for (at.x = 0.35f; at.x < 1.95f; at.x += Step) {
        if (!InTunnel(at, chance)) continue;
        if (const WallCell cell = VoxelWall::At(at)) cell.wall->SetVoxel(cell.voxel, 0, 0);
      }
    }
  }
}

void DropCube(const Heap& heap, SeededRandom& chance) {
  // The square root spreads the cubes evenly over the disc: a draw of 0.25 gives half the radius,
  // within which a quarter of the area lies. Without it they would crowd at the centre.
  const float distance = std::sqrt(chance.NextFloat()) * heap.radius;
  const float angle = chance.NextFloat() * Pi * 2;
  // The limit falls from the full height at the centre to 0 at the rim. Halfway out in the first
  // heap, a cube lies up to 0.275 high.
  const float height = std::max(0.0f, (1 - distance / heap.radius) * heap.height) * chance.NextFloat();
  // Each of these draws is a statement of its own, since C++ doesn't fix the order in which a
  // call's arguments are evaluated.
  const float tilt = 20 * chance.NextFloat();
  const float turn = 360 * chance.NextFloat();
  const int tier = chance.Next(heap.highestTier) + 1;
  const Vec3 offset{distance * std::cos(angle), 0.5f * CubeScale + height, 0.8f * distance * std::sin(angle)};
  DebrisPool::I->AddRest(heap.centre + offset, Euler(tilt, turn, 0), CubeScale, tier);
}

void HeapRubble() {
  SeededRandom chance(RubbleSeed);
  for (const Heap& heap : Heaps) {
    for (int i = 0; i < heap.cubes; ++i) DropCube(heap, chance);
  }
}

void PlaceLantern() {
  Node* lantern = PropLibrary::I->Spawn("lantern", {1.35f, 0, 3.55f}, Euler(0, 200, 0), nullptr).root;
  if (lantern) LanternGlow::Attach(*lantern, 1.4f, 4.5f, true);
}

void LightTheCell() {
  for (Light* light : Scene::FindAll<Light>()) {
    // The lamp is found by its node's name; other lights keep their settings.
    if (light->Owner().Name() != "CeilingLight") continue;
    light->intensity = 3.1f;
    light->color = {1, 0.9f, 0.76f};
    light->Owner().SetPosition({0.2f, 2.75f, 0.4f});
  }
  Ambient::Set({0.17f, 0.19f, 0.24f});

  Node& moon = Node::Create("MoonFill");
  moon.SetRotation(Euler(35, 140, 0));
  moon.Add<Light>(Light::Kind::Directional, Color{0.55f, 0.65f, 0.9f}, 0.12f);
}

void Dust() {
  ParticleSettings motes;
  motes.capacity = 400;
  // With lives of 6 to 11 seconds, 40 a second make about 340 motes at a time, within the
  // capacity.
  motes.rate = 40;
  motes.prewarm = true;
  motes.shape.kind = EmitterShape::Kind::Box;
  motes.shape.boxSize = {4.5f, 2.6f, 4.5f};
  motes.lifetime = {6, 11};
  motes.speed = {0.01f, 0.05f};
  motes.size = {0.006f, 0.016f};
  motes.color = {1, 0.92f, 0.78f, 0.55f};
  motes.gravity = -0.002f;
  motes.noise = ParticleNoise{.strength = 0.06f, .frequency = 0.25f, .scrollSpeed = 0.05f};
  // Motes fade in over the first quarter of their life and out over the last 30 percent, so that
  // none appears or vanishes abruptly.
  motes.colorOverLife.alphas = {{0, 0}, {0.25f, 1}, {0.7f, 1}, {1, 0}};
  motes.material = Material::On(PortShaders::ParticleUnlit(), DrawState::Transparent(Blend::Additive));
  motes.material->Set("_BaseColor", Colors::White);
  motes.material->Set("_BaseMap", UiKit::Glow()->texture);

  Node& node = Node::Create("Dust");
  node.SetPosition({0.5f, 1.4f, 1});
  node.Add<ParticleSystem>(std::move(motes)).Play();
}

Vec2 PointerFromCentre() {
  // Without a resting pointer to follow, the camera stays centred.
  if (Input::IsTouchDevice()) return {};
  // The lower limit of 1 prevents a division by zero while the display has no size.
  return Input::MousePosition() / Vec2(glm::max(Display::Size(), 1)) - 0.5f;
}

float Wave(double radiansPerSecond) { return static_cast<float>(std::sin(radiansPerSecond * Time::UnscaledNow())); }

}  // namespace

void TitleBackdrop::SetDressing() {
  if (WorldBuilder::I) WorldBuilder::I->BuildBackdrop(CarveTunnel);
  if (DebrisPool::I) HeapRubble();
  if (PropLibrary::I) PlaceLantern();
  LightTheCell();
  Dust();
}

TexturePtr TitleBackdrop::VignetteTexture() {
  const IVec2 size{256, 144};
  const auto shadeAt = [&](int x, int y) {
    // Dividing by the size less one makes the last pixel exactly 1, so the range runs from edge to
    // edge.
    const Vec2 uv = Vec2(x, y) / Vec2(size - 1);
    const float rim = 0.85f * (0.35f + 0.8f * SmoothStep(Distance(uv, {0.58f, 0.52f}) / 0.62f));
    const float leftSide = 0.55f * 0.45f * (1 - SmoothStep(uv.x));
    return Color{0.01f, 0.01f, 0.02f, std::max(rim, leftSide)};
  };
  return Texture::From(Bitmap::Paint(size, shadeAt));
}

void TitleCameraSway::OnCreate() { Owner().SetPose(CamPos, LookRotation(CamLook - CamPos)); }

void TitleCameraSway::OnUpdate() {
  // The exponential makes the pace independent of the frame rate: at 60 frames a second each step
  // covers about 4 percent of the remaining way, and a full second about 92 percent at any rate.
  smoothMouse = Lerp(smoothMouse, PointerFromCentre(), 1 - std::exp(-2.5f * Time::UnscaledDelta()));
  const Vec3 lean(smoothMouse, 0);
  const Vec3 breath{0.05f * Wave(0.21), 0.025f * Wave(0.33), 0.04f * Wave(0.17)};
  const Vec3 position = CamPos + breath + lean * Vec3(0.12f, 0.06f, 0);
  // The target moves further than the camera, 0.35 against 0.12, so the view turns towards the
  // pointer as well as sliding.
  const Vec3 target = CamLook + lean * Vec3(0.35f, 0.2f, 0);
  Owner().SetPose(position, LookRotation(target - position) * Euler(0, 0, 0.4f * Wave(0.27)));
}
