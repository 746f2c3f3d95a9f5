/*
 * Builds worlds in a bare scene and checks what then stands in it: treasures, rooms and their
 * lining, the exit door, floor, ceiling and the painted map. A test fills in a definition, builds
 * it, and reads the result from shared registries such as VoxelWall::All, Valuable::All and Rooms.
 * A build replaces whatever the last one left there, so several tests build twice in one scene.
 * Hoard and SolidCells boil the registries down to plain values, which must be taken before the
 * next build or burial to be of use as a comparison.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "player/treasure/valuable.h"
#include "rock/walls/voxel_wall.h"
#include "support/bare_world.h"
#include "world/building/rooms.h"
#include "world/building/treasures.h"
#include "world/building/world_map_image.h"
#include "world/definition/room_template.h"
#include "world/definition/world_gen.h"
#include "world/definition/worlds.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Building : public testing::Test, public BareWorld {};

/// One line for each treasure.
std::vector<std::string> Hoard() {
  // The lines keep the order of Valuable::All, so comparing two hoards also compares the order in
  // which treasures were placed.
  std::vector<std::string> hoard;
  for (const Valuable* v : Valuable::All) {
    const Vec3 at = v->Owner().Position();
    hoard.push_back(fmt::format("{} {} ${} at {} {} {}", v->saveId, v->title, v->value, at.x, at.y, at.z));
  }
  return hoard;
}

int SolidCells() {
  int solid = 0;
  // SolidIn counts the last cell as well as the first, hence Size() - 1.
  for (const VoxelWall* wall : VoxelWall::All) solid += wall->SolidIn(IVec3(0), wall->Size() - 1);
  return solid;
}

class EachWorld : public Building, public testing::WithParamInterface<const char*> {};

TEST_P(EachWorld, BuildsTheSameTwiceOver) {
  const WorldDefPtr world = Worlds::Find(GetParam());
  builder->Build(world);
  const std::vector<std::string> hoard = Hoard();
  const Bitmap map = WorldMapImage::Paint(8, 1);
  // Roots and pockets are counted because a second build that left old nodes or pockets behind
  // could still show the right treasures.
  const std::size_t roots = Scene::Roots().size();
  const std::size_t pockets = Valuable::Pockets.size();
  EXPECT_GT(hoard.size(), 100u);
  EXPECT_THAT(hoard, testing::Contains(testing::StartsWith("v2 CROWN $2400")));
  ASSERT_EQ(Rooms::All().size(), world->rooms.size());
  // There are 8 cells to a metre, so this looks 1 m above the floor in the first layer of each
  // room, which must be dug out already.
  for (const RoomPlacement& room : world->rooms) EXPECT_FALSE(VoxelWall::SolidAt(room.at.LocalCell({0, 8, 0})));

  builder->Build(world);
  EXPECT_EQ(Hoard(), hoard);
  EXPECT_TRUE(WorldMapImage::Paint(8, 1).pixels == map.pixels);
  EXPECT_EQ(Scene::Roots().size(), roots);
  EXPECT_EQ(Valuable::Pockets.size(), pockets);
  // Rock that the builder itself carves away must not count as modified.
  for (const VoxelWall* wall : VoxelWall::All) EXPECT_THAT(wall->ModifiedChunks(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(World, EachWorld,
                         testing::Values("gen-42", "cellblock", "quarry", "solitary", "twins", "flooded", "forger",
                                         "nightshift", "longway", "strongrooms", "lastman", "test"));

TEST_F(Building, ARoomOpensAtItsLiningAndIsFoundFromInside) {
  WorldDef world;
  // The nook starts 0.25 m in, which is two cells of rock: layers -2 and -1 in front of its own
  // layer 0.
  world.rooms = {{"nook", {Side::E, 0, 0, 0.25f}}, {"bend", {Side::S, 0, 0, 1}}};
  Build(world);
  std::vector<std::string> events;
  Rooms::Opened.Subscribe(*builder, [&](const Rooms::Room& room) { events.push_back("opened " + room.templateId); });
  Rooms::Found.Subscribe(*builder, [&](const Rooms::Room& room) { events.push_back("found " + room.templateId); });

  for (const int layer : {-2, -1}) {
    // Checked before each blow, so after layer -2 is gone the room must still be closed. Only
    // breaking layer -1, the lining, opens it.
    EXPECT_THAT(events, IsEmpty());
    const auto [wall, voxel] = VoxelWall::At(world.rooms[0].at.LocalCell({0, 8, layer}));
    wall->Punch(voxel, -Axis::Right, nullptr, {.damage = 100});
  }
  EXPECT_THAT(events, ElementsAre("opened nook"));

  builder->player = Node::Create("Player");
  for (const RoomPlacement& room : world.rooms) {
    // Half a metre inside each room. Nobody dug a way into the bend, so being found from inside
    // has to report it as opened first, and the nook must not be reported as opened again.
    builder->player->SetPosition(room.at.Local({0, 0, 0.5f}));
    harness.Step(2);
  }
  EXPECT_THAT(events, ElementsAre("opened nook", "found nook", "opened bend", "found bend"));

  // Rooms count from 0, so 1 is the bend, restored as opened but not found, while 2 does not exist
  // and must be ignored. The player still stands in the bend, so the next step finds it again
  // without a second opening.
  Rooms::Restore(1, true, false);
  Rooms::Restore(2, true, true);
  events.clear();
  harness.Step();
  EXPECT_THAT(events, ElementsAre("found bend"));
}

TEST_F(Building, TheLiningIsExactlyTheRockThatTouchesARoom) {
  WorldDef world;
  world.rooms = {{"bend", {Side::W, -2, 0, 1}}};
  Build(world);
  const RoomTemplate& bend = *RoomTemplate::Get("bend");
  // The bend's own cells run from (-4, 0, 0) to (33, 17, 29). The box starts two cells outside
  // that on the sides and in front, but not below the floor, so rock that is not lining is checked
  // too.
  CellBox{{-6, 0, -2}, {35, 19, 31}}.ForEach([&](IVec3 cell) {
    bool touches = false;
    // Only the six neighbours that share a face count; a cell that meets the room at an edge or
    // corner is not lining.
    for (const IVec3& step : {IVec3(1, 0, 0), IVec3(0, 1, 0), IVec3(0, 0, 1)}) {
      touches |= bend.Contains(cell + step) || bend.Contains(cell - step);
    }
    const auto [wall, voxel] = VoxelWall::At(world.rooms[0].at.LocalCell(cell));
    ASSERT_EQ(wall->IsRoomEdge(voxel), touches && !bend.Contains(cell)) << cell.x << " " << cell.y << " " << cell.z;
  });
}

TEST_F(Building, WhatIsUnknownIsSkippedAndShiftsNothing) {
  WorldDef world;
  world.rooms = {{"nook", {Side::N, 0, 0, 1}}};
  // Names are case-sensitive, so "crown" is unknown. It still uses up its place in the list: the
  // real one is saved as v1, not v0.
  world.valuables = {{"crown", {Side::S, 0, 1, 1}}, {"CROWN", {Side::S, 2, 1, 1}}};
  Build(world);
  const std::vector<std::string> hoard = Hoard();
  EXPECT_THAT(hoard[0], testing::StartsWith("v1 CROWN"));

  // An unknown room at the front moves the nook to index 1. The treasures must stay as they were,
  // and the nook keeps the index it has in the definition.
  world.rooms.insert(world.rooms.begin(), {"attic", {Side::E, 0, 0, 1}});
  Build(world);
  EXPECT_EQ(Hoard(), hoard);
  EXPECT_EQ(Rooms::Get(1)->props->Name(), "Room_1_nook");
  EXPECT_THAT(harness.Logged(Log::Level::Warning),
              testing::IsSupersetOf({"Unknown treasure: crown", "Unknown room template attic"}));
}

TEST_F(Building, FindsKeepOutOfRoomsAndAreWorthMoreInHarderRock) {
  builder->Build(WorldGen::Make(42));
  ASSERT_EQ(Valuable::All.size(), 3u + 2 * 46 + 2 * 18);
  // The first three treasures are not scattered finds, so the rules below leave them out.
  for (const Valuable* find : std::span(Valuable::All).subspan(3)) {
    SCOPED_TRACE(find->saveId);
    const Vec3 at = find->Owner().Position();
    EXPECT_EQ(Rooms::At(at), nullptr);
    // A find rests on the floor of its pocket. The small lift puts the sample in the air above and
    // not on the boundary between two cells.
    EXPECT_FALSE(VoxelWall::SolidAt(at + Axis::Up * 0.01f));
    // The larger of the two distances from the centre tells how far out the find lies, whichever
    // wall it is in.
    const float depth = std::max(std::abs(at.x), std::abs(at.z)) - WallSpot::FaceDistance;
    const int factor = find->value / WorldBuilder::ScatterBase(find->title);
    // Up to 1 m deep a find is worth its base value, and from 24.5 m fifteen times that. Between
    // the two nothing is checked here.
    EXPECT_TRUE(depth > 1 || factor == 1);
    EXPECT_TRUE(depth < 24.5f || factor == 15);
  }
}

TEST_F(Building, TheDoorIsCentredOnItsHoleWithRoomToOpen) {
  for (const Side side : AllSides) {
    SCOPED_TRACE(static_cast<int>(side));
    WorldDef world;
    // 1.06 m is 8.48 cells, which snaps to 8, so the door has to stand at exactly 1 m.
    world.door = {{side, 1.06f}, "1-2-3"};
    Build(world);
    const WallSpot doorway{side, 1, 0, 26.875f};
    // Half a cell, 0.0625 m, puts the door in the middle of layer 0, and it faces back towards the
    // cell.
    EXPECT_LT(Distance(builder->ExitDoor()->Position(), doorway.Local({0, 0, 0.0625f})), 1e-4f);
    EXPECT_LT(Distance(builder->ExitDoor()->Forward(), doorway.Rotation() * -Axis::Forward), 1e-4f);
    // At the door the hole is 10 cells wide and 16 high. In front of it, layers -1 to -18 are 12
    // wide and 17 high, which gives it room to swing.
    for (const IVec3& air : {IVec3(-5, 0, 0), IVec3(4, 15, 0), IVec3(-6, 0, -1), IVec3(5, 16, -18)}) {
      EXPECT_FALSE(VoxelWall::SolidAt(doorway.LocalCell(air)));
    }
    for (const IVec3& rock : {IVec3(-6, 0, 0), IVec3(4, 16, 0), IVec3(6, 0, -1), IVec3(0, 17, -1), IVec3(0, 0, -19)}) {
      EXPECT_TRUE(VoxelWall::SolidAt(doorway.LocalCell(rock)));
    }
  }
  // Building a world without a door must also forget the door of the last one.
  Build({});
  EXPECT_EQ(builder->ExitDoor(), nullptr);
}

TEST_F(Building, APocketIsOneCellLargerThanItsTreasureAndLiesInOneWall) {
  builder->BuildBackdrop();
  EXPECT_EQ(builder->Current(), nullptr);
  const Treasures::Kind& bar = *Treasures::I->Find("GOLD BAR");
  const int intact = SolidCells();

  // A refused burial must leave no trace: no node in the scene and not one cell carved.
  EXPECT_EQ(Treasures::Bury(bar, {Side::E, 3, 1, 2}), nullptr);
  EXPECT_THAT(harness.Logged(Log::Level::Warning), ElementsAre("GOLD BAR: pocket not inside one wall"));
  EXPECT_EQ(Scene::FindNode("GOLD BAR"), nullptr);
  EXPECT_EQ(SolidCells(), intact);

  const Valuable* buried = Treasures::Bury(bar, {Side::S, 1, 1, 2});
  EXPECT_EQ(intact - SolidCells(), 3 * 2 * 3);
  // Three cells cannot be centred on a cell boundary, so x is half a cell short of 1. The pocket
  // starts 2 m behind the face at 3 m, and half its depth is 0.1875 m, which gives -5.1875.
  EXPECT_EQ(buried->Owner().Position(), Vec3(0.9375f, 1, -5.1875f));
  EXPECT_LT(Distance(buried->Owner().Forward(), Axis::Forward), 1e-5f);
}

TEST_F(Building, FloorAndCeilingReachEveryCornerOfTheWorld) {
  harness.Step();
  for (const float x : {-29.9f, 0.0f, 29.9f}) {
    for (const float z : {-29.9f, 0.0f, 29.9f}) {
      for (const auto& [up, name] : {std::pair{-1.0f, "TunnelFloor"}, {1.0f, "Ceiling"}}) {
        // From a height of 1.5 m both rays must travel 1.5 m, so the floor lies at 0 and the
        // ceiling at 3, right up to the corners.
        const RayHit hit = Physics::Raycast({x, 1.5f, z}, Axis::Up * up, 5, AllLayers).value();
        EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
        EXPECT_EQ(hit.collider->Owner().Get<MeshRenderer>()->materials,
                  Scene::FindNode(name)->Get<MeshRenderer>()->materials);
      }
    }
  }
}

TEST_F(Building, TheMapHasNorthAtTheTopAndClipsItsDots) {
  WorldDef world;
  world.door = {{Side::E, 2}, "1-2-3"};
  Build(world);
  const Bitmap map = WorldMapImage::Paint(4, 1);
  const Color32 door = Color32::From({0.2f, 0.8f, 1});
  EXPECT_EQ(map.size, IVec2(240));
  // At 4 pixels a metre the 60 m world is 240 pixels wide. Rows count from the south, so z = 2
  // falls on row (30 + 2) * 4 = 128; row 112 would be its mirror image.
  EXPECT_EQ(map.At(239, 128), door);
  EXPECT_NE(map.At(239, 112), door);
  // A dot that ran over the right edge without being clipped would carry on at the start of the
  // next row.
  EXPECT_NE(map.At(0, 129), door);
  // /dev/null is not a directory, so the file cannot be written, and Save must answer with
  // nothing.
  EXPECT_EQ(WorldMapImage::Save("/dev/null/map.png", 1, 1), std::nullopt);
}

}  // namespace
