/*
 * Plays one run from the title to the ending through the same keys, clicks and digging that a
 * player uses. Money is earned for the first upgrade and given for the rest, then each furnished
 * room is reached by tunnel and its note read for one of the door's three numbers. Midway the run
 * is saved, left and continued, which builds the world anew, so nodes and notes are looked up
 * again when needed. The numbers, kept by the test itself, open the door at the end.
 */
#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <set>
#include <tuple>

#include "game/progress/progress.h"
#include "game/progress/wallet.h"
#include "game/run/discovery.h"
#include "game/run/game_session.h"
#include "game/services/loc.h"
#include "game/services/settings.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "player/fists/punch_rig.h"
#include "player/player_controller.h"
#include "player/vacuum/vacuum.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"
#include "support/menu_steps.h"
#include "support/prisoner.h"
#include "support/screen_checks.h"
#include "ui/screens/ending_screen.h"
#include "ui/screens/game_menu.h"
#include "ui/screens/note_reader.h"
#include "ui/screens/safe_dial.h"
#include "world/building/rooms.h"
#include "world/building/world_builder.h"
#include "world/dressing/exit_door.h"
#include "world/dressing/note_item.h"

namespace {

/// Which of the door's numbers a note tells, and that number, as its words say it.
std::optional<std::pair<int, int>> CodeNumberIn(const std::string& sheet) {
  for (int part = 0; part < 3; ++part) {
    // Without arguments the sentence keeps its {0}, which splits it into the words before and
    // after the number. The current language is used, so the note must be written in it too.
    const std::string sentence = Loc::T(fmt::format("note.number.{}", part));
    const auto gap = sentence.find("{0}");
    if (gap == std::string::npos) continue;
    const std::string before = sentence.substr(0, gap);
    const std::string after = sentence.substr(gap + 3);
    // The opening words may also occur where no number follows, so the search goes on from the
    // next character.
    for (auto at = sheet.find(before); at != std::string::npos; at = sheet.find(before, at + 1)) {
      std::smatch number;
      const std::string rest = sheet.substr(at + before.size());
      // For a sentence like "First: {0}!", the sheet must hold "First: ", digits and then "!".
      // With "First: 7!" as part 0, the result is the pair 0 and 7.
      if (std::regex_search(rest, number, std::regex("^([0-9]+)")) && rest.substr(number.length()).starts_with(after)) {
        return std::pair{part, std::stoi(number[1])};
      }
    }
  }
  return std::nullopt;
}

const NoteItem* NoteOfRoom(int room) {
  // Searched afresh at each call, since a pointer kept from before a continue would belong to the
  // old world.
  for (const NoteItem* note : Scene::FindAll<NoteItem>()) {
    if (note->room == room) return note;
  }
  return nullptr;
}

TEST(Journey, FromTheTitleThroughTheRockToDaylight) {
  // Fewer frames for the same play: the physics steps as often at any rate.
  GameHarness game({.framesPerSecond = 30});
  Prisoner me(game);
  StartNewGame(game, 0, "Journey");
  ASSERT_TRUE(GameSession::Playing());
  game.Run(3.1);
  game.Tap(Key::Escape);
  ASSERT_FALSE(NoteReader::Open());

  const Progress::Upgrade& first = Progress::Get(UpgradeId::Power);
  const Vec3 besideTheShredder{1.4f, 0, -0.6f};
  ASSERT_TRUE(me.DigTo(besideTheShredder) && me.DigTo({1.4f, 0, 1.9f})) << "to the north wall";
  // Stops as soon as the first level can be paid for; five rounds without enough money fail at the
  // next check.
  for (int round = 0; round < 5 && Wallet::Money() < first.costs[0]; ++round) me.EarnAtTheShredder(round);
  ASSERT_GE(Wallet::Money(), first.costs[0]);
  ASSERT_TRUE(me.DigTo(besideTheShredder));
  game.Tap(Key::Tab);
  ClickWords(game, first.Name());
  EXPECT_EQ(Progress::Level(UpgradeId::Power), 1);

  // The rest, with money given.
  Wallet::Set(5'000'000);
  game.Step();
  for (const Progress::Upgrade& upgrade : Progress::Upgrades) {
    while (!Progress::IsMax(upgrade.id)) {
      const int level = Progress::Level(upgrade.id);
      ClickWords(game, upgrade.Name());
      // A click that buys nothing has to end the test here, or the loop would never reach the top
      // level.
      ASSERT_EQ(Progress::Level(upgrade.id), level + 1) << upgrade.key;
    }
  }
  ClickText(game, "menu.tab_shop");
  for (const Progress::ShopItem& item : Progress::Items) {
    while (!Progress::SoldOut(item.id)) {
      const int count = Progress::Count(item.id);
      ClickWords(game, item.Name());
      ASSERT_EQ(Progress::Count(item.id), count + 1) << item.key;
    }
  }
  game.Tap(Key::Tab);
  ASSERT_FALSE(GameMenu::Open());
  me.Take(PunchRig::Tool::Hands);

  // A copy, as continuing the run builds the world anew.
  const WorldDef world = *WorldBuilder::I->Current();
  std::array<std::optional<int>, 3> code;
  int notesRead = 0;
  for (int room = 0; room < std::ssize(world.rooms); ++room) {
    // An empty room has no note to look for.
    if (world.rooms[room].empty) continue;
    const Vec3 paper = NoteOfRoom(room)->Owner().Position();
    ASSERT_TRUE(me.ReturnToCell());
    // Furniture may stand in the way of the last steps.
    ASSERT_TRUE(me.TunnelTo(world.rooms[room].at.side, Flat(paper)) || Distance(Flat(me.Feet()), Flat(paper)) < 2)
        << "room " << room;
    EXPECT_TRUE(Rooms::Get(room)->found) << room;
    const auto number = CodeNumberIn(me.Read(*NoteOfRoom(room)));
    ASSERT_TRUE(number) << "room " << room;
    // Filed under the part that the note names, so the order of the rooms doesn't matter.
    code[number->first] = number->second;

    // Happens once, with notes already read and others still to come, so both sides of the save
    // are tried.
    if (++notesRead == 2) {
      me.SaveInPlace();
      me.LeaveAndContinue();
      ASSERT_TRUE(GameSession::Playing());
      EXPECT_TRUE(Discovery::HasRead(*world.rooms[room].note));
    }
  }

  // Fetched only now, as the continue above replaced the door's node along with the world.
  const Node& door = *WorldBuilder::I->ExitDoor();
  ASSERT_TRUE(me.ReturnToCell());
  ASSERT_TRUE(me.TunnelTo(world.door->at.side, Flat(door.Position() + door.Forward() * 1.2f)));
  me.LookAt(door.Position() + Axis::Up * 1.0f);
  game.Tap(Key::E);
  ASSERT_TRUE(SafeDial::Open());
  for (int column = 0; column < 3; ++column) {
    // Checked before the number is dereferenced, and the message names the missing one.
    ASSERT_TRUE(code[column]) << "no note told number " << column + 1;
    me.Dial(column, *code[column]);
  }
  game.Tap(Key::Enter);
  EXPECT_TRUE(game.RunUntil([] { return EndingScreen::Open() && ShowsText("ending.title"); }, 8));
  EXPECT_TRUE(Discovery::Has(ExitDoor::EscapedFlag));
  game.FinishWrites();

  // Exactly one warning may be logged in the whole run, and it has to name this library.
  EXPECT_THAT(game.Logged(Log::Level::Warning), testing::ElementsAre(testing::HasSubstr("libsteam_api")));
}

}  // namespace
