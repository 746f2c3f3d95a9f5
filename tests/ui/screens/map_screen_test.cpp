/*
 * Checks that the map gives away no more than the player has dug, entered or read about, and that
 * its marks come and go accordingly. The tests change the world directly, by carving a voxel or
 * reporting the player's position to Rooms, and then look at a fresh MapPlan or at the labels of
 * the reopened screen. Reopen is the step between a change and its labels, as the page is brought
 * up to date on opening.
 */
#include "ui/screens/map_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "game/run/discovery.h"
#include "game/run/game_session.h"
#include "game/services/loc.h"
#include "player/player_controller.h"
#include "rock/walls/voxel_wall.h"
#include "support/game_harness.h"
#include "support/menu_steps.h"
#include "support/screen_checks.h"
#include "ui/kit/ui_kit.h"
#include "ui/screens/map_marks.h"
#include "ui/screens/map_plan.h"
#include "world/building/rooms.h"
#include "world/building/world_builder.h"

namespace {

class Map : public testing::Test {
 protected:
  Map() { game.StartRun(); }

  // Finds the wall and voxel at a world point and carves a box whose two corners are that same
  // voxel.
  static void Dig(Vec3 point) {
    const WallCell cell = VoxelWall::At(point);
    cell.wall->Carve(cell.voxel, cell.voxel);
  }

  // With the map already open the first tap closes it, so the second one opens it in either case.
  void Reopen() {
    if (MapScreen::Open()) game.Tap(Key::M);
    game.Tap(Key::M);
    ASSERT_TRUE(MapScreen::Open());
  }

  GameHarness game;
};

TEST_F(Map, ShowsOnlyWhatThePlayerDugOrEntered) {
  EXPECT_EQ(MapPlan(3).Extent(), 3) << "rooms, pockets and the space before the door are secrets";
  EXPECT_EQ(MapMarks::FitView(MapPlan(3)), 9);

  // The same spot is dug twice, first at a height of 2 and then at 1.01; the plan takes in the
  // lower one alone.
  Dig({0.05f, 2, 3.05f});
  EXPECT_EQ(MapPlan(3).Extent(), 3) << "above the waist";
  Dig({0.05f, 1.01f, 3.05f});
  const MapPlan dug(3);
  EXPECT_EQ(dug.Extent(), 3.09375f);
  // The picture has 16 pixels to a metre and, with a view of 9, starts at -9. So x 0 falls on
  // column 144 and z 3 on row 192. The middle of row 193 lies at 193.5 / 16 - 9 = 3.09375, the
  // extent read above.
  EXPECT_EQ(dug.Draw(9).At(9 * 16, 12 * 16 + 1), (Color32{58, 53, 48, 224}));

  const Rooms::Room& room = Rooms::All().back();
  const std::string name = Loc::T("room." + room.templateId);
  Reopen();
  EXPECT_FALSE(FindLabel(name));
  // Reporting a position inside the room counts as entering it. Its name then appears, and its
  // floor counts as dug on the plan.
  Rooms::Tick(room.interior.Center());
  Reopen();
  EXPECT_TRUE(FindLabel(name));
  EXPECT_TRUE(MapPlan(3).DugNear(room.interior.Center(), 0.5f));
}

TEST_F(Map, ARingBlinksOutOnceItsRoomIsFound) {
  game.StartRun(0, GameSession::GeneratedWorld);
  const NoteDef* intro = WorldBuilder::I->Current()->Note("intro");
  ASSERT_TRUE(intro && !intro->marks.empty());
  const Rooms::Room* ringed = Rooms::Get(intro->marks.front().target);
  ASSERT_TRUE(ringed);
  Reopen();
  game.Run(2);
  ASSERT_TRUE(FindLabel("?"));
  EXPECT_EQ(FindLabel("?")->color.a, 1);

  Rooms::Tick(ringed->interior.Center());
  Reopen();
  // The key is made of the note's id and the mark's index. It is already set on this opening,
  // while the ring is still there to blink out.
  EXPECT_TRUE(Discovery::Has("ring:intro:0"));
  ASSERT_TRUE(FindLabel("?"));
  game.Run(2);
  EXPECT_EQ(FindLabel("?")->color.a, 0);
  // The blinking out is shown once; on the next opening there is no ring left to fade.
  Reopen();
  EXPECT_FALSE(FindLabel("?"));
}

TEST_F(Map, TheDoorAppearsWhenTheDiggingComesNear) {
  const Node& door = *WorldBuilder::I->ExitDoor();
  // The far point comes first, because what is carved stays carved. Points are given from the door
  // itself, so its place and turn in the world do not matter.
  for (const auto& [distance, shown] : {std::pair{2.8f, false}, {2.45f, true}}) {
    Dig(door.PointToWorld({0, 1.01f, distance}));
    Reopen();
    EXPECT_EQ(FindLabel(Loc::T("map.exit")) != nullptr, shown) << distance << " m";
  }
}

TEST_F(Map, MarksWithoutAWorldAreTheCellAndThePlayerAlone) {
  game.StartRun(0, GameSession::GeneratedWorld);
  // Notes have been read, so it is the lack of a world that keeps their rings off the map.
  ASSERT_FALSE(Discovery::NotesRead().empty());
  const std::pair<std::string, std::function<void()>> worldless[]{
      {"a builder before its first world", [] { Node::Create("Builder").Add<WorldBuilder>(); }},
      {"no builder", [] { WorldBuilder::I->Owner().Destroy(); }},
  };
  for (const auto& [how, leaveTheWorld] : worldless) {
    leaveTheWorld();
    const MapPlan plan(3);
    const int view = MapMarks::FitView(plan);
    EXPECT_TRUE(view >= 9 && view <= MapPlan::Half) << how;
    MapMarks& marks = UiKit::Box(Canvas::Create("Marks").Box(), "Marks").Owner().Add<MapMarks>();
    marks.Write(plan, view, 3);
    EXPECT_TRUE(FindLabel(Loc::T("map.cell"))) << how;
    EXPECT_FALSE(FindLabel("?") || FindLabel(Loc::T("map.exit"))) << how;
    // Removes the canvas as well, or its labels would be found in the next round.
    marks.Owner().Parent()->Destroy();
  }
}

// From top to bottom, as an element lies on the page, turned or not.
std::pair<float, float> HeightOn(const UiRect& page, const UiRect& element) {
  // The extremes start on the wrong sides, so the first corner replaces both. Corners go through
  // the screen into the page's own space, where y grows upwards: heights of 10, 30, 30 and 10 give
  // {30, 10}.
  float top = -1e9f, bottom = 1e9f;
  for (const Vec2& corner : element.Area().Corners()) {
    const float y = page.PointFromScreen(element.PointToScreen(corner)).y;
    top = std::max(top, y);
    bottom = std::min(bottom, y);
  }
  return {top, bottom};
}

TEST_F(Map, TheWordForNorthLiesClearBelowItsArrow) {
  Reopen();
  const Label* north = FindLabel(Loc::T("map.north"));
  ASSERT_TRUE(north);
  const UiRect& page = *north->Box().Parent();
  const Node* needle = page.Owner().FindChild("arrow");
  ASSERT_TRUE(needle);
  // The word's top has to be lower than the arrow's bottom; merely touching it fails.
  EXPECT_LT(HeightOn(page, north->Box()).first, HeightOn(page, *needle->Get<UiRect>()).second);
}

TEST_F(Map, EscapeClosesItAndNothingElseOpens) {
  Reopen();
  EXPECT_FALSE(Input::CursorLocked());
  game.Tap(Key::Escape);
  // Covers the pause menu too, which the same Escape might have opened.
  EXPECT_FALSE(PlayerController::OverlayOpen());
  EXPECT_TRUE(Input::CursorLocked());
}

}  // namespace
