/*
 * Checks the rock walls around the room: where they stand, how layer thicknesses and noise decide
 * their tiers, how single cells change, and how edited chunks are saved and restored. PlainTier
 * works out a tier independently, and the generation test compares sampled cells of each wall with
 * it. The saving tests rely on order: edits count as modified only once the meshes have been
 * built, and generating again gives a fresh wall to restore into.
 */
#include <gmock/gmock.h>

#include <limits>

#include "platform/core/noise.h"
#include "platform/scene/node.h"
#include "support/rock_cell.h"

namespace {

using testing::ElementsAre;

const IVec3 Ahead = RockCell::Ahead;

/// The tier of one cell, worked out on its own and without tables.
int PlainTier(const VoxelWall& wall, IVec3 v, std::span<const int> layers, float seed) {
  // Eight cells make one unit. The north wall, placed at x -30 and z 3, thus covers x -240 to 239
  // and z 24 to 239, and the next line catches the outermost cells.
  const IVec3 cell = RoundToInt(wall.Position() * 8.f) + v;
  if (cell.x == -240 || cell.x == 239 || cell.z == -240 || cell.z == 239) return VoxelWall::Bedrock;

  const int axis = wall.DepthAxis();
  const int across = cell[2 - axis];
  // Depth is the larger of the distance behind the face and the distance past the room's corner.
  // The room spans -24 to 23, so 30 and -31 both lie 6 past it; in front of the room the second
  // term is negative and the first decides.
  const int depth = std::max(std::abs(v[axis] - wall.DepthIndex(0)), across >= 0 ? across - 24 : -25 - across);
  const Vec3 w(cell);
  int tier = 1;
  for (float sum = 0; tier <= 7; ++tier) {
    sum += static_cast<float>(layers[tier]);
    const auto t = static_cast<float>(tier);
    const float noise =
        Perlin(seed + (t * 17.3f + w[(axis + 1) % 3] * 0.11f), seed * 0.7f + (t * 5.1f + w[(axis + 2) % 3] * 0.11f));
    // The first boundary beyond the depth wins, so a thin tier vanishes where the boundary before
    // it reaches deeper. With a sum of 6, noise of 0.75 moves the boundary to 7 and depth 6 still
    // belongs to the tier. A tier of zero thickness must be skipped, or its own noise could let it
    // appear.
    if (layers[tier] > 0 && sum + (noise - 0.5f) * 4 > static_cast<float>(depth)) break;
  }
  const float boulder = Perlin(w.x * 0.16f + seed * 3.1f, w.y * 0.16f + 11.7f) +
                        Perlin(w.y * 0.16f + seed * 1.7f, w.z * 0.16f + 4.3f) +
                        Perlin(w.z * 0.16f + 8.9f, w.x * 0.16f + seed * 2.3f);
  if (tier < 2 || tier > 7 || depth < 4 || boulder <= 2.2f) return tier;
  // A boulder takes the next tier that has any thickness: with the layers of the test below, 3
  // passes over the empty 4 and becomes 5.
  do ++tier;
  while (tier <= 7 && layers[tier] == 0);
  return tier;
}

TEST(VoxelWall, TheFourWallsStretchAroundTheCellAsSavesExpect) {
  const RockCell cell;
  using Layout = std::tuple<std::string, Vec3, IVec3, IVec3>;
  std::vector<Layout> walls;
  for (const VoxelWall* wall : VoxelWall::All) {
    walls.emplace_back(wall->Owner().Name(), wall->Owner().Position(), wall->Size(), wall->TowardRoom());
  }
  EXPECT_THAT(walls, ElementsAre(Layout{"WallNorth", {-30, 0, 3}, {480, 24, 216}, {0, 0, -1}},
                                 Layout{"WallSouth", {-30, 0, -30}, {480, 24, 216}, {0, 0, 1}},
                                 Layout{"WallEast", {3, 0, -3}, {216, 24, 48}, {-1, 0, 0}},
                                 Layout{"WallWest", {-30, 0, -3}, {216, 24, 48}, {1, 0, 0}}));

  EXPECT_FALSE(VoxelWall::At({0, 1, 2.99f}));
  const WallCell west = VoxelWall::At({-3.01f, 1, 0});
  EXPECT_EQ(west.wall, VoxelWall::All[3]);
  // (-3.01 + 30) * 8 is 215.92, which rounds down to 215, the layer of cells nearest the room.
  EXPECT_EQ(west.voxel, IVec3(215, 8, 24));
  EXPECT_FALSE(VoxelWall::SolidAt({-3.01f, 1, 0})) << "not generated yet";
}

TEST(VoxelWall, BuildsItselfUnlessDeferred) {
  Harness harness;
  VoxelWall::DeferredBuild = false;
  Node& node = Node::Create("Wall");
  node.SetPosition({3, 0, 0});
  const auto& wall = node.Add<VoxelWall>(IVec3(8, 8, 8), nullptr, nullptr);
  harness.Step();
  EXPECT_TRUE(wall.Built());
  EXPECT_EQ(wall.TierOf({0, 4, 4}), VoxelWall::Concrete);
  node.Destroy();
  EXPECT_TRUE(VoxelWall::All.empty());
}

TEST(RockGeneration, EveryWallFollowsItsLayersWavesBouldersAndSteel) {
  const RockCell cell;
  // Limestone is missing, and the clay is so thin that its two boundaries cross.
  const std::array layers{0, 6, 30, 1, 0, 40, 45, 50, 7};
  constexpr float Seed = 412.5f;
  for (VoxelWall* wall : VoxelWall::All) {
    wall->Generate(layers, Seed);
    CellBox{IVec3(0), wall->Size() - 1}.ForEach([&](IVec3 v) {
      // 41 divides none of the walls' sizes, so the sample shifts from row to row. After one
      // failure the rest is skipped, which keeps the log short.
      if (wall->Index(v) % 41 != 0 || testing::Test::HasFailure()) return;
      EXPECT_EQ(wall->TierOf(v), PlainTier(*wall, v, layers, Seed)) << wall->Owner().Name() << wall->Index(v);
      EXPECT_EQ(wall->HpOf(v), VoxelWall::Layers[wall->TierOf(v)].hp);
    });
  }
}

TEST(RockLayers, TiersAreClampedAndGripNeedsTheirPower) {
  EXPECT_EQ(VoxelWall::TierHp(VoxelWall::Bedrock), 600);
  EXPECT_EQ(VoxelWall::TierValue(99), 0);
  EXPECT_EQ(VoxelWall::TierName(-5), "CONCRETE");
  EXPECT_FALSE(VoxelWall::Grips(1, VoxelWall::Clay));
  EXPECT_TRUE(VoxelWall::Grips(2.3f, VoxelWall::Clay));
}

TEST(VoxelWall, ACellKeepsWhateverStrengthItIsGiven) {
  RockCell cell;
  VoxelWall& wall = cell.BuildNorth();
  for (const float hp : {7.5f, 0.f, 35.f}) {
    wall.SetVoxel(Ahead, VoxelWall::Sandstone, hp);
    EXPECT_EQ(wall.Solid(Ahead), hp > 0);
    EXPECT_EQ(wall.HpOf(Ahead), hp);
    wall.Carve(Ahead, Ahead);
    EXPECT_FALSE(wall.Solid(Ahead));
    EXPECT_EQ(wall.MaxHpOf(Ahead), hp);
    EXPECT_EQ(wall.TierOf(Ahead), VoxelWall::Sandstone);
  }
}

TEST(WallSaving, OnlyEditsAfterBuildingAreRecordedAndTheyComeBack) {
  const RockCell cell;
  VoxelWall& wall = RockCell::North();
  wall.Generate(RockCell::AllConcrete, 0);
  wall.Carve({0, 0, 0}, {3, 3, 3});
  wall.BuildMeshes();
  // Chunks are 16 cells wide, so (250, 20, 0) lies in chunk (15, 1, 0) at (10, 4, 0), hence the
  // index 10 + 16 * 4 below.
  const IVec3 high(250, 20, 0);
  wall.Punch(high, RockCell::Out, nullptr, {.damage = 0.25f, .fist = 1});
  wall.Carve(high, high);
  const IVec3 chunk(15, 1, 0);
  ASSERT_THAT(wall.ModifiedChunks(), ElementsAre(chunk));

  std::vector<float> saved(4096);
  saved.resize(wall.ReadChunk(chunk, saved));
  EXPECT_EQ(saved.size(), 2048) << "the chunk's upper half lies above the wall";
  EXPECT_EQ(saved[10 + 16 * 4], 0);

  for (const bool oldSave : {false, true}) {
    wall.Generate(RockCell::AllConcrete, 0);
    wall.MarkRoomEdge(high, 0);
    wall.WriteChunk(chunk, saved, oldSave);
    EXPECT_FALSE(wall.Solid(high));
    EXPECT_FALSE(wall.IsRoomEdge(high));
    // The punch took 0.25 off this neighbour's strength of 1. An old save brings back only whether
    // the cell was there, at full strength.
    EXPECT_EQ(wall.HpOf(high + IVec3(1, 0, 0)), oldSave ? 1 : 0.75f);
    EXPECT_THAT(wall.ModifiedChunks(), ElementsAre(chunk));
  }
}

TEST(WallSaving, DamagedValuesAndPlacesDoNoHarm) {
  RockCell cell;
  VoxelWall& wall = cell.BuildNorth();
  // Three values for 4096 cells: the NaN and the excessive 50 both become concrete's full strength
  // of 1, the zero empties its cell, and the cells without a value stay solid.
  wall.WriteChunk({15, 0, 0}, std::array{std::numeric_limits<float>::quiet_NaN(), 50.f, 0.f}, false);
  EXPECT_EQ(wall.HpOf({240, 0, 0}), 1);
  EXPECT_EQ(wall.HpOf({241, 0, 0}), 1);
  EXPECT_EQ(wall.SolidIn({240, 0, 0}, {255, 15, 15}), 4095);

  std::vector<float> zeros(4096);
  // Chunks 0 to 29 exist in x. Multiplied by 16, the last two numbers leave the range of an int,
  // and wrapped around they would land on chunk 0 and empty it.
  for (const int x : {-1, 30, 1 << 28, std::numeric_limits<int>::min()}) {
    wall.WriteChunk({x, 0, 0}, zeros, false);
    EXPECT_EQ(wall.ReadChunk({x, 0, 0}, zeros), 0);
  }
  EXPECT_EQ(wall.SolidIn({0, 0, 0}, {479, 15, 15}), 480 * 256 - 1);
}

}  // namespace
