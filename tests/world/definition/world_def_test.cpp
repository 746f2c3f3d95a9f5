/*
 * Checks world definitions as plain data, with no scene built: places on a wall, layers of rock,
 * room templates, looking up worlds, and the checker that lists broken rules. The checker's test
 * starts from SmallWorld, which breaks none, makes one edit and compares the whole list of
 * complaints. When a rule is added or a limit moved, SmallWorld has to stay free of complaints, or
 * every case changes with it.
 */
#include "world/definition/world_def.h"

#include <gmock/gmock.h>

#include "support/harness.h"
#include "world/definition/room_template.h"
#include "world/definition/world_check.h"
#include "world/definition/worlds.h"

namespace {

using testing::ElementsAre;

TEST(WallSpot, LocalXIsToTheRightOfSomeoneFacingTheWall) {
  // Along is measured on the world's own axis but local x follows the viewer. On N that gives 5 +
  // 1 = 6, on S, seen the other way round, 5 - 1 = 4. Depth counts from the wall's face, 3 m out:
  // 3 + 10 + 4 = 17.
  const std::pair<Side, Vec3> cases[] = {
      {Side::N, {6, 3, 17}}, {Side::E, {17, 3, 4}}, {Side::S, {4, 3, -17}}, {Side::W, {-17, 3, 6}}};
  for (const auto& [side, expected] : cases) {
    EXPECT_LT(Distance(WallSpot{side, 5, 1, 10}.Local({1, 2, 4}), expected), 1e-5f) << static_cast<int>(side);
  }
}

TEST(WorldDef, ProfilesBecomeRowsOfRock) {
  WorldDef world;
  // A side with no profile gets rows of its own, as N does, while an empty profile, as on S, means
  // no layers before the last row. That last row takes what the others leave of 215: on E they use
  // 148, so 67 remain. On W they already come to 232, and the last row is still 3.
  world.layers = {std::nullopt, LayerProfile{2, 2, 0, 0, 6, 16, 10}, LayerProfile{}, LayerProfile{1, 1, 50}};
  EXPECT_THAT(world.Thickness(Side::N), ElementsAre(0, 10, 10, 32, 36, 28, 32, 32, 35));
  EXPECT_THAT(world.Thickness(Side::E), ElementsAre(0, 10, 10, 0, 0, 24, 64, 40, 67));
  EXPECT_THAT(world.Thickness(Side::S), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 215));
  EXPECT_THAT(world.Thickness(Side::W), ElementsAre(0, 10, 10, 212, 0, 0, 0, 0, 3));
}

TEST(RoomTemplate, StretchingRoundsHalvesToEven) {
  const std::tuple<const char*, IVec3, IVec3> cases[] = {
      {"burrow", {-12, 0, 0}, {11, 17, 20}},   {"deadend", {-10, 0, 0}, {9, 16, 26}},
      {"store", {-16, 0, 0}, {15, 17, 17}},    {"bunks", {-18, 0, 0}, {17, 17, 20}},
      {"collapse", {-12, 0, 0}, {11, 16, 19}}, {"bend", {-4, 0, 0}, {33, 17, 29}},
      {"drawings", {-14, 0, 0}, {13, 17, 20}}, {"workshop", {-15, 0, 0}, {14, 17, 20}},
      {"almost", {-4, 0, 0}, {5, 15, 30}},     {"vault", {-12, 0, 0}, {11, 17, 17}},
      {"nook", {-8, 0, 0}, {7, 15, 12}},       {"chapel", {-15, 0, 0}, {14, 19, 22}},
  };
  for (const auto& [id, first, last] : cases) {
    // The last cell belongs to the room, so its far edge is one cell further on. The nook's cells
    // -8 to 7 become -1 m to 1 m.
    EXPECT_EQ(RoomTemplate::Get(id)->LocalBounds(), (Bounds{Vec3(first) / 8.0f, Vec3(last + 1) / 8.0f})) << id;
  }
  EXPECT_TRUE(RoomTemplate::Get("bend")->Contains({16, 17, 10}));
  // This cell is within the bend's bounds but not in the room, so Contains must know the shape and
  // not just the box.
  EXPECT_FALSE(RoomTemplate::Get("bend")->Contains({15, 0, 15}));
}

TEST(Worlds, TheTenKeepTheRulesAndTheTestSiteDoesNot) {
  EXPECT_EQ(WorldCheck::Report(),
            "cellblock: ok\nquarry: ok\nsolitary: ok\ntwins: ok\nflooded: ok\nforger: ok\nnightshift: ok\n"
            "longway: ok\nstrongrooms: ok\nlastman: ok\n");
  // The test site breaks the rules, and the report above leaves it out.
  EXPECT_THAT(WorldCheck::Check(*Worlds::Test()), testing::Contains("door number 19 is in no note"));
}

TEST(Worlds, AreFoundByIndexAndById) {
  // An index out of range is clamped to the first or last world, whereas an unknown id finds
  // nothing.
  EXPECT_EQ(Worlds::Get(-5), Worlds::Find("cellblock"));
  EXPECT_EQ(Worlds::Get(99), Worlds::Find("lastman"));
  EXPECT_EQ(Worlds::Find("test"), Worlds::Test());
  EXPECT_EQ(Worlds::Find("Quarry"), nullptr);
  EXPECT_LT(Distance(Worlds::Find("lastman")->Note("z4")->marks[0].xz, Vec2(29.2f, 0.6f)), 1e-5f);
}

/// Clean, with two nooks 2 m wide in the north wall, and one note that tells all.
WorldDef SmallWorld() {
  WorldDef world;
  world.door = {{Side::N, 10}, "7-8-9"};
  world.rooms = {{"nook", {Side::N, 0, 0, 1}, "a"}, {"nook", {Side::N, -5, 0, 1}}};
  // The door's point is (10, 29.2), which lies 1.2 m from the ring's centre: inside its radius of
  // 2, but not dead on. The code's numbers may stand in the title or the text, and the 9 counts
  // although a letter touches it.
  world.notes = {{.id = "a", .author = "", .title = "7", .text = "8,x9", .marks = {{10, 28, 2, "?", MapMark::Door}}}};
  world.valuables = {{"CROWN", {Side::S, 0, 1, 2}}};
  return world;
}

TEST(WorldCheck, NamesEachBrokenRule) {
  const Harness harness;  // Its system writes numbers as they are written in the United States.
  using Edit = void (*)(WorldDef&);
  // The lists must match in full, so a complaint too many fails as well as one too few. Many cases
  // come in pairs on either side of a limit: two nooks clash at -2.37 m and are far enough apart
  // at -2.38 m.
  const std::pair<Edit, std::vector<std::string>> cases[] = {
      {[](WorldDef&) {}, {}},
      {[](WorldDef& w) { w.door.reset(); }, {"no exit door"}},
      {[](WorldDef& w) { w.door->code = "7-8"; }, {"door code '7-8' is not three numbers"}},
      {[](WorldDef& w) { w.door->code = "5-x-09"; },
       {"door code '5-x-09': 'x' not 0-99", "door number 5 is in no note"}},
      {[](WorldDef& w) { w.notes[0].title = "17 or 70"; }, {"door number 7 is in no note"}},
      {[](WorldDef& w) { w.rooms[0].note = "b"; }, {"room nook has unknown note b", "note a lies in 0 rooms"}},
      {[](WorldDef& w) { w.rooms[1].note = "a"; }, {"note a lies in 2 rooms"}},
      {[](WorldDef& w) { w.rooms[0].note = w.notes[0].id = "intro"; }, {"note intro lies in 1 rooms"}},
      {[](WorldDef& w) { w.notes[0].marks[0].xz.y = 29.2f; }, {"note a rings the door dead on"}},
      {[](WorldDef& w) { w.notes[0].marks[0].xz = Vec2(0, 5); },
       {"note a rings room 0 (nook) dead on", "no note's ring takes in the door"}},
      {[](WorldDef& w) { w.rooms[1].templateId = "attic"; }, {"unknown template attic"}},
      {[](WorldDef& w) { w.rooms[1].at.depth = 0.25f; }, {"room 1 (nook) starts 0.25 m in: too close to the cell"}},
      {[](WorldDef& w) { w.rooms[1].at.depth = 0.125f; }, {"room 1 (nook) starts 0.13 m in: too close to the cell"}},
      {[](WorldDef& w) { w.rooms[1].at.depth = 25.125f; },
       {"room 1 (nook) reaches 26.75 m: its lining would hit the bedrock",
        "room 1 (nook) reaches the edge of the world"}},
      {[](WorldDef& w) { w.rooms[1].at.along = -2.37f; }, {"rooms 0 (nook) and 1 (nook) are too close"}},
      {[](WorldDef& w) { w.rooms[1].at.along = -2.38f; }, {}},
      {[](WorldDef& w) { w.valuables[0].at.depth = 26.55f; }, {}},
      {[](WorldDef& w) { w.valuables[0].at.depth = 26.625f; }, {"CROWN too deep (26.625)"}},
      {[](WorldDef& w) { w.valuables[0].at.depth = 0.25f; }, {"CROWN too shallow (0.25)"}},
      {[](WorldDef& w) {
         // The nook reaches from -1 m to 1 m, so the crown's middle is outside it, yet still too
         // near.
         w.valuables[0].at = {Side::N, 1.375f, 1, 2};
       },
       {"CROWN is in / next to room 0 (nook)"}},
      {[](WorldDef& w) {
         // Same wall, height and depth as the crown, and only half a metre to the side.
         w.valuables.push_back({"BAR", {Side::S, 0.5f, 1, 2}});
       },
       {"BAR too close to another treasure"}},
      {[](WorldDef& w) { w.door->at.along = w.notes[0].marks[0].xz.x = 23.375f; }, {}},
      {[](WorldDef& w) { w.door->at.along = w.notes[0].marks[0].xz.x = 23.5f; }, {"door at 23.5 runs off its wall"}},
      {[](WorldDef& w) {
         // Room 0 differs from room 1 in holding a note, and for such a room 20 m deep behind the
         // door's place is already too near.
         w.rooms[0].at = {Side::N, 10, 0, 20};
       },
       {"the door is near room 0 (nook)"}},
      {[](WorldDef& w) {
         // The same spot is allowed for the nook that holds no note.
         w.rooms[1].at = {Side::N, 10, 0, 20};
       },
       {}},
      {[](WorldDef& w) {
         // The nook is 13 cells deep, so it ends at 26.625 m. That is short of the bedrock, but
         // now even a room without a note is too near the door, and two rules say so.
         w.rooms[1].at = {Side::N, 10, 0, 25};
       },
       {"the door is too close to room 1 (nook)", "the door is near room 1 (nook)"}},
  };
  for (const auto& [edit, expected] : cases) {
    // Each case gets a fresh world, so no edit carries over into the next.
    WorldDef world = SmallWorld();
    edit(world);
    EXPECT_EQ(WorldCheck::Check(world), expected);
  }
}

}  // namespace
