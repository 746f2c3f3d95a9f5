#include "content/scenes/catalogues.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "content/scenes/cell.h"
#include "content/startup.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "player/treasure/valuable.h"
#include "rock/walls/voxel_wall.h"
#include "support/harness.h"
#include "world/building/treasures.h"
#include "world/building/world_builder.h"
#include "world/definition/room_template.h"
#include "world/definition/worlds.h"
#include "world/dressing/prop_library.h"
#include "world/dressing/room_props.h"

namespace {

class Catalogues : public testing::Test {
 protected:
  Catalogues() {
    DefineContent();
    ResetGameState();
    AssembleCatalogues();
  }

  Harness harness;
};

/// How many of the props' vertices lie in the rock of a room that stands at the origin.
int VerticesInRock(Node& props, const RoomTemplate& room) {
  int count = 0;
  for (const MeshRenderer* renderer : props.AllBelow<MeshRenderer>()) {
    if (renderer->Owner().Name() == "Halo") continue;
    for (const Vec3& position : renderer->mesh->Data().positions) {
      const Vec3 point = renderer->Owner().PointToWorld(position) + Axis::Up * 0.001f;
      count += room.Contains(FloorToInt(point / VoxelWall::VoxelSize)) ? 0 : 1;
    }
  }
  return count;
}

TEST_F(Catalogues, HoldEveryPropThatTheGameAsksFor) {
  for (const char* id : {"crate", "bench", "bedroll", "skeleton", "skeleton_lie", "skeleton_slump", "lantern",
                         "fluorescent", "exit_door"}) {
    EXPECT_NE(PropLibrary::I->Get(id), nullptr) << id;
  }
  Node& lantern = *PropLibrary::I->Spawn("lantern", {}, {}, nullptr).root;
  for (const char* part : {"Flame", "Glass", "Wire"}) EXPECT_NE(lantern.FindBelow(part), nullptr) << part;
}

TEST_F(Catalogues, NoPropCutsIntoTheWallOfAnyRoom) {
  for (const RoomTemplate& room : RoomTemplate::All()) {
    for (const RoomTemplate::Anchor& anchor : room.anchors) {
      if (anchor.kind == "tally") continue;
      Node& prop = Node::Create("Prop");
      RoomProps::Spawn(anchor.kind, anchor.pos, Euler(0, anchor.yaw, 0), &prop, nullptr, {}, nullptr);
      EXPECT_EQ(VerticesInRock(prop, room), 0) << anchor.kind << " in " << room.id;
    }
  }
}

// A save holds only what has changed since the world was built, so the same pockets must be cut every time.
TEST_F(Catalogues, TreasuresKeepThePocketsThatSavesRelyOn) {
  struct Case {
    const char* title;
    int value;
    float width;
    Vec2 cellsHighAndDeep;
  };
  for (const Case& expected :
       {Case{"POCKET WATCH", 360, 0.16f, {2, 1}}, {"GOLD BAR", 900, 0.25f, {1, 1}}, {"CROWN", 2400, 0.28f, {2, 3}}}) {
    SCOPED_TRACE(expected.title);
    const Treasures::Kind* kind = Treasures::I->Find(expected.title);
    ASSERT_NE(kind, nullptr);
    const Vec3 size = Treasures::PlaceLoose(*kind, {}, {})->Size();
    EXPECT_EQ(kind->value, expected.value);
    EXPECT_EQ(size.x, expected.width);
    for (const float margin : {-0.01f, 0.01f}) {
      EXPECT_EQ(glm::ceil((Vec2(size.y, size.z) + margin) / VoxelWall::VoxelSize), expected.cellsHighAndDeep)
          << size.y << " m high and " << size.z << " m deep";
    }
  }
}

// One changed draw, pocket or cell of rock would move all the later finds, and a save knows them only by their ids. In
// the second world a single find lies a cell further east if its place along the wall is reckoned in floats.
TEST_F(Catalogues, FindsLieWhereSavesLeftThem) {
  AssembleCell();
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"gen-42",
       {"v2 CROWN $2400 at -7.375 0.375 -0.625", "s0 POCKET WATCH $2880 at 12.9375 1.375 19.875",
        "s45 CROWN $36000 at -27.625 0.625 17.875", "s64 GOLD BAR $2700 at 12.4375 1.25 -4.875",
        "s109 POCKET WATCH $3960 at -23.5625 1.75 -25.125", "s127 GOLD BAR $2700 at -10.25 1.375 -1.4375"}},
      {"gen-125", {"s93 POCKET WATCH $3960 at 22.3125 0.625 -19.375"}},
  };
  WorldBuilder& builder = Node::Create("World").Add<WorldBuilder>();
  for (const auto& [id, expected] : cases) {
    builder.Build(Worlds::Find(id));
    std::vector<std::string> hoard;
    for (const Valuable* v : Valuable::All) {
      const Vec3 at = v->Owner().Position();
      hoard.push_back(fmt::format("{} {} ${} at {} {} {}", v->saveId, v->title, v->value, at.x, at.y, at.z));
    }
    EXPECT_EQ(hoard.size(), 131u) << id;
    EXPECT_THAT(hoard, testing::IsSupersetOf(expected)) << id;
  }
}

TEST_F(Catalogues, WallsKeepTheNamesThatSavesRelyOn) {
  AssembleCell();
  std::vector<std::string> names;
  for (const VoxelWall* wall : VoxelWall::All) names.push_back(wall->Owner().Name());
  std::ranges::sort(names);
  EXPECT_EQ(names, (std::vector<std::string>{"WallEast", "WallNorth", "WallSouth", "WallWest"}));
}

}  // namespace
