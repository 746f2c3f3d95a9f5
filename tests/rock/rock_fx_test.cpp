/*
 * Checks the particle bursts and the look of the rock. The effects are requested through static
 * calls and counted by finding the particle systems in the scene, while the look is judged by
 * drawing a small picture and averaging its pixels.
 */
#include "rock/rock_fx.h"

#include <gmock/gmock.h>

#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/scene.h"
#include "support/rock_cell.h"

namespace {

using testing::ElementsAre;

/// Chips, grit, smoke, fire and sparks.
std::vector<int> LiveParticles() {
  std::vector<int> counts;
  for (const ParticleSystem* system : Scene::FindAll<ParticleSystem>()) counts.push_back(system->Count());
  return counts;
}

TEST(RockFx, EffectsShareFiveSystemsThatGoWithTheScene) {
  RockCell cell;
  // A strength below zero still gives a small burst of two chips and two grains.
  RockFx::Knock({0, 1, 0}, Axis::Up, -3, 0.25f);
  RockFx::Sparks({0, 1, 0}, Axis::Up, 8);
  EXPECT_THAT(LiveParticles(), ElementsAre(2, 2, 0, 0, 8));

  // The systems go with the old scene. The next effect has to make five new ones, neither using
  // the old nor adding a sixth.
  Scene::Load("Cell");
  cell.Step();
  RockFx::Blast({0, 1, 0}, Axis::Up, 1, 99);
  EXPECT_THAT(LiveParticles(), ElementsAre(90, 50, 14, 40, 60));
  EXPECT_NE(Scene::FindNode("BlastFlash"), nullptr);
  cell.Run(0.4);
  EXPECT_EQ(Scene::FindNode("BlastFlash"), nullptr);
}

TEST(RockLook, EachTierHasItsOwnColourAndDamageShows) {
  RockCell cell;
  cell.SetScreen({64, 64});
  VoxelWall& wall = cell.BuildNorth();
  Node& eye = Node::Create("Eye");
  eye.Add<Camera>();
  // The eye sits 0.16 from the cell's centre and so just under 0.1 from its face, close enough for
  // the cell to dominate the picture.
  eye.SetPosition(wall.VoxelCenter(RockCell::Ahead) + RockCell::Out * 0.16f);
  Ambient::Set(Colors::White);
  const auto seen = [&] {
    Vec3 sum(0);
    // The average over the whole frame turns the textured surface into one colour that can be
    // compared.
    const Bitmap frame = cell.Draw();
    for (const Color32 pixel : frame.pixels) sum += Vec3(pixel.r, pixel.g, pixel.b);
    return sum / static_cast<float>(frame.pixels.size());
  };

  std::vector<Vec3> colours;
  // Counts down so that concrete comes last: the wall is then left with a concrete cell of 1 hp,
  // and colours.back() is its undamaged colour.
  for (int tier = VoxelWall::Bedrock; tier >= VoxelWall::Concrete; --tier) {
    wall.SetVoxel(RockCell::Ahead, tier, 1);
    const Vec3 colour = seen();
    for (const Vec3& other : colours) EXPECT_GT(Distance(colour, other), 8) << VoxelWall::TierName(tier);
    colours.push_back(colour);
  }
  // Damage 0.8 leaves the cell standing with 0.2 hp, so the darker picture shows cracks and not a
  // hole.
  wall.Punch(RockCell::Ahead, RockCell::Out, nullptr, {.damage = 0.8f, .fist = 1});
  EXPECT_LT(seen().g, colours.back().g - 3);
  EXPECT_THAT(cell.Logged(Log::Level::Error), ElementsAre());
}

}  // namespace
