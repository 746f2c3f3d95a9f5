/*
 * Pins down what punches and blasts do to the cells of a wall: how far damage carries, what steel
 * stops, and which lumps fall once they are cut loose. The fixture builds a fresh north wall for
 * each test; cells are set or carved by hand, one blow is struck, and the returned counts are
 * compared with the hp left behind. In a PunchResult the fields are, in order, cells broken, cells
 * cracked, a tier and steel cells met.
 */
#include <gmock/gmock.h>

#include "support/rock_cell.h"
#include "world/building/rooms.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

const IVec3 Ahead = RockCell::Ahead;
const Vec3 Out = RockCell::Out;
const std::array<IVec2, 1> OneCell{};

IVec3 Behind(int cells) { return Ahead + IVec3(0, 0, cells); }

class Breaking : public testing::Test {
 protected:
  // Gives the cell the full hp of its tier, so the numbers below start from an unhurt cell.
  void Put(IVec3 v, int tier) { wall.SetVoxel(v, tier, VoxelWall::Layers[tier].hp); }

  PunchResult Hit(IVec3 v, float damage, float fist = 0, Vec3 normal = Out) {
    return wall.Punch(v, normal, nullptr, {.damage = damage, .pattern = OneCell, .penetrate = 7, .fist = fist});
  }

  /// A row of cells in a cleared hall, joined to the hall's back only by the cell that this returns.
  IVec3 LumpOnABridge(int cells, int height) {
    // The hall is cleared from depth 0 to 20, the row goes in at 19 and the bridge at 20, touching
    // the back at 21. Clearing again also removes the lump of an earlier pass.
    wall.Carve({200, 0, 0}, {280, 23, 20});
    for (int i = 0; i < cells; ++i) Put({240 + i, height, 19}, VoxelWall::Concrete);
    Put({240, height, 20}, VoxelWall::Concrete);
    return {240, height, 20};
  }

  // A radius of 0.1 is less than a cell of 0.125, so the blast itself breaks this one cell and
  // whatever else breaks has fallen. With the last argument at 1 the blasted cell leaves no cube.
  PunchResult BlowUp(IVec3 v) { return VoxelWall::Blast(wall.VoxelCenter(v), 0.1f, 5, &RockCell::Pool(), 1); }

  RockCell cell;
  VoxelWall& wall = cell.BuildNorth();
};

TEST_F(Breaking, TheFootprintFollowsARaggedSurface) {
  wall.Carve(Ahead + IVec3(1, 0, 0), Ahead + IVec3(1, 0, 1));
  wall.Carve(Ahead + IVec3(-1, 0, 0), Ahead + IVec3(-1, 0, 2));
  const std::array<IVec2, 3> row{{{0, 0}, {1, 0}, {-1, 0}}};
  // Columns are followed to their first solid cell, up to 2 deeper than the target. The left one
  // starts at depth 3: out of reach from depth 0, but within reach from depth 1.
  EXPECT_THAT(wall.GetPunchFootprint(Ahead, Out, row), ElementsAre(Ahead, Ahead + IVec3(1, 0, 2)));
  EXPECT_THAT(wall.GetPunchFootprint(Behind(1), Out, row),
              ElementsAre(Ahead, Ahead + IVec3(1, 0, 2), Ahead + IVec3(-1, 0, 3)));
}

TEST_F(Breaking, AimFindsTheCellBehindAPointEvenOnAnEdge) {
  wall.Carve(Ahead, Ahead);
  // The point faces the hole but is 0.001 from its edge, so the neighbour is taken. At 0.06, the
  // middle of the hole, no neighbour is close enough.
  EXPECT_EQ(wall.TryGetHitVoxel({0.001f, 1.56f, 3}, Out), Ahead - IVec3(1, 0, 0));
  EXPECT_EQ(wall.TryGetHitVoxel({0.06f, 1.56f, 3}, Out), std::nullopt);
  EXPECT_THAT(VoxelWall::FindAreaTarget({0.06f, 1.56f, 3}, Out, VoxelWall::All[1]), FieldsAre(&wall, Ahead));
  EXPECT_FALSE(VoxelWall::FindAreaTarget({0, 1, 0}, Out, nullptr));
}

TEST_F(Breaking, AWeakFistOnlyScratchesHoweverHardItIsSwung) {
  Put(Ahead, VoxelWall::Limestone);
  EXPECT_THAT(Hit(Ahead, 1), FieldsAre(0, 1, VoxelWall::Limestone, 0));
  // A weak fist takes 3 % of the damage: 0.03 from a blow of 1, and 3 from a blow of 100.
  EXPECT_FLOAT_EQ(wall.HpOf(Ahead), 9.97f);
  Hit(Ahead, 100, 1);
  EXPECT_FLOAT_EQ(wall.HpOf(Ahead), 6.97f);
  EXPECT_THAT(Hit(Ahead, 7.5f), FieldsAre(1, 1, VoxelWall::Limestone, 0));
  // The 7.5 spends 6.97 on the limestone, and the surplus of 0.53 cracks the concrete behind from
  // 1 to 0.47.
  EXPECT_NEAR(wall.HpOf(Behind(1)), 0.47f, 1e-5f);
}

TEST_F(Breaking, SurplusCarriesDeepOnlyStraightIntoTheWall) {
  // The target and the 7 cells that penetrate allows. Struck sideways, the same blow stops after
  // 3.
  EXPECT_EQ(Hit(Ahead, 50).broken, 8);
  EXPECT_EQ(Hit(Behind(3) + IVec3(1, 0, 0), 50, 0, {-1, 0, 0}).broken, 3);
  EXPECT_THAT(Hit(Behind(8), 2), FieldsAre(2, 0, VoxelWall::Concrete, 0)) << "a spent blow cracks nothing more";
}

TEST_F(Breaking, SteelStopsPunchesAndBlasts) {
  Put(Behind(1), VoxelWall::Bedrock);
  EXPECT_THAT(Hit(Ahead, 50), FieldsAre(1, 0, VoxelWall::Concrete, 1));
  EXPECT_THAT(Hit(Behind(1), 1e10f), FieldsAre(0, 0, 0, 1));
  EXPECT_THAT(BlowUp(Behind(1)), FieldsAre(0, 0, 0, 1));
  EXPECT_TRUE(wall.Solid(Behind(2)));
}

TEST_F(Breaking, ABlastWeakensWithDistanceAndReachesEveryWallInRange) {
  for (int i = 4; i < 8; ++i) Put(Behind(i), VoxelWall::Granite);
  VoxelWall::Blast(wall.VoxelCenter(Ahead), 1, 100, nullptr, 0);
  // Damage falls off evenly to zero at the radius. Cell 4 is 0.5 away and loses 50; cell 7 is
  // 0.875 away and loses 12.5; cell 8, exactly 1 away, loses nothing.
  EXPECT_FLOAT_EQ(wall.HpOf(Behind(4)), 45) << "a blast needs no grip";
  EXPECT_FLOAT_EQ(wall.HpOf(Behind(7)), 82.5f);
  EXPECT_FLOAT_EQ(wall.HpOf(Behind(8)), 1);

  VoxelWall::All[2]->Generate(RockCell::AllConcrete, 0);
  EXPECT_EQ(VoxelWall::Blast({3, 1, 3}, 0.12f, 100, nullptr, 0).broken, 6) << "four cells north and two east";
}

TEST_F(Breaking, ALumpFallsUnlessItIsLargeAndTouchesTheFloorOrCeiling) {
  struct Case {
    int cells, height;
    bool stands;
  };
  // Eleven cells stand when they touch the bottom row 0 or the top row 23, ten do not, and thirty
  // fall if they are one row off the floor.
  for (const Case lump : {Case{10, 0, false}, {11, 0, true}, {11, 23, true}, {30, 1, false}}) {
    const IVec3 bridge = LumpOnABridge(lump.cells, lump.height);
    RockCell::Pool().Clear();
    const int dropped = lump.stands ? 0 : lump.cells;
    EXPECT_EQ(BlowUp(bridge).broken, 1 + dropped) << lump.cells << " cells at " << lump.height;
    cell.Step(2);
    EXPECT_EQ(RockCell::Pool().PhysicsCount(), dropped) << "what falls never turns to dust";
  }
}

TEST_F(Breaking, SteelHoldsALump) {
  const IVec3 bridge = LumpOnABridge(5, 9);
  // The row fills x = 240 to 244, so the steel at 245 touches its far end.
  Put({245, 9, 19}, VoxelWall::Bedrock);
  EXPECT_EQ(BlowUp(bridge).broken, 1);
}

TEST_F(Breaking, SixThousandCellsHangInTheAir) {
  for (const bool whole : {true, false}) {
    wall.Generate(RockCell::AllConcrete, 0);
    const CellBox lump{{230, 5, 1}, {259, 14, 20}};
    // Empties a shell one cell thick around the lump of 30 * 10 * 20 = 6000 cells. Ahead is spared
    // as the one cell that touches it, so that blowing it up puts the lump to the test.
    CellBox{lump.min - 1, lump.max + 1}.ForEach([&](IVec3 v) {
      if (!lump.Contains(v) && v != Ahead) wall.SetVoxel(v, 0, 0);
    });
    if (!whole) wall.SetVoxel(lump.max, 0, 0);
    // At 6000 cells the lump is too large to drop. With one cell less, 5999 fall and the blasted
    // cell makes 6000.
    EXPECT_EQ(BlowUp(Ahead).broken, whole ? 1 : 6000);
  }
}

TEST_F(Breaking, OnlyABlowOpensARoom) {
  Rooms::ResetStatics();
  const int room = Rooms::Add("test", {}).id;
  const IVec3 bridge = LumpOnABridge(3, 9);
  wall.MarkRoomEdge({241, 9, 19}, room);
  BlowUp(bridge);
  // The marked cell fell with its lump, so the mark is gone while the room stays closed.
  EXPECT_FALSE(wall.IsRoomEdge({241, 9, 19}));
  EXPECT_FALSE(Rooms::IsOpen(room));

  wall.MarkRoomEdge(Behind(21), room);
  // The cell has 1 hp, so the first half only cracks it and the second breaks it, which is the
  // moment the room opens.
  Hit(Behind(21), 0.5f, 1);
  EXPECT_FALSE(Rooms::IsOpen(room));
  Hit(Behind(21), 0.5f, 1);
  EXPECT_TRUE(Rooms::IsOpen(room));
  // The rooms are static and would otherwise outlast this test.
  Rooms::Clear();
}

}  // namespace
