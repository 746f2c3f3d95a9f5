/*
 * Plays one run from its first cracked rock to the escape and checks after each step exactly which
 * achievements are held. Some steps call the achievement events directly, while others change
 * rooms, notes, upgrades or statistics. The result is read back through the form in which it is
 * saved. Steps build on each other, so their order matters.
 */
#include "game/progress/achievements.h"

#include <gmock/gmock.h>

#include "game/progress/progress.h"
#include "game/run/discovery.h"
#include "game/run/game_session.h"
#include "game/run/stats.h"
#include "platform/system/bytes.h"
#include "support/game_harness.h"
#include "world/building/rooms.h"
#include "world/building/world_builder.h"

namespace {

using namespace Achievements;
using Ids = std::vector<std::string>;

Ids Earned() {
  ByteWriter writer;
  Write(writer);
  const std::string bytes = std::move(writer).Take();
  return ByteReader(bytes).Strings();
}

void Upgrade(UpgradeId id, int level) {
  // Setting a level announces nothing by itself, so the notification has to follow.
  Progress::SetLevel(id, level);
  Progress::NotifyChanged();
}

void FindRooms(std::size_t count) {
  for (const Rooms::Room& room : Rooms::All().first(count)) Rooms::Tick(room.interior.Center());
}

void ReadTrailNotes(int count) {
  for (const NoteDef& note : WorldBuilder::I->Current()->notes) {
    // The count falls for trail notes alone, since the test of the id comes first: with a count of
    // 2, the ids n1, x1, n2, n3 would mark n1 and n2. It needs a world that has been built.
    if (note.id.starts_with('n') && count-- > 0) Discovery::MarkRead(&note);
  }
}

void Reach(std::int64_t cubes, std::int64_t money) {
  Stats::CubesBroken = cubes;
  Stats::Earned = money;
  Tick(true);
}

void EscapeAfter(float seconds) {
  GameSession::PlayTime = seconds;
  OnEscape();
}

TEST(Achievements, EachIsEarnedAtItsThresholdAndNoSooner) {
  GameHarness game;
  OnRockBroken(8);
  Upgrade(UpgradeId::VacuumCapacity, 5);
  EXPECT_EQ(Earned(), Ids()) << "on the title";
  game.StartRun(0, GameSession::GeneratedWorld);
  ResetForNewGame();

  // Each entry lists just what its step adds. Near misses are mixed in: four carried cubes, 9,999
  // of each statistic, or a SPOON as the third treasure, which does not complete the collection.
  // An escape at 7201 seconds earns OUT, and one at exactly 7200 adds SPEEDRUN.
  const std::pair<void (*)(), Ids> story[]{
      {[] { OnRockBroken(1); }, {"FIRST_CRACK"}},
      {[] { OnRockBroken(5); }, {"OLD_BRICK"}},
      {[] { OnRockBroken(9); }, {"HARD_AS_GRANITE"}},
      {[] { OnRockBroken(8); }, {"BLACK_GLASS"}},
      {[] { OnSteelHit(), OnDynamite(), OnCarried(4); }, {"END_OF_THE_WORLD", "FIRE_IN_THE_HOLE"}},
      {[] { OnCarried(5); }, {"ARMS_FULL"}},
      {[] { FindRooms(Rooms::All().size() - 1); }, {"NOT_ALONE"}},
      {[] { FindRooms(Rooms::All().size()); }, {"EVERY_ROOM"}},
      {[] { ReadTrailNotes(2); }, {"DEAR_DIARY"}},
      {[] { ReadTrailNotes(INT_MAX); }, {"THE_WHOLE_CODE"}},
      {[] { OnTreasureShredded("CROWN"), OnTreasureShredded("GOLD BAR"), OnTreasureShredded("SPOON"); },
       {"FINDERS_KEEPERS"}},
      {[] { OnTreasureShredded("POCKET WATCH"); }, {"COLLECTOR"}},
      {[] { Reach(9'999, 9'999); }, {}},
      {[] { Reach(10'000, 10'000), Reach(0, 99'999); }, {"TEN_THOUSAND_CUBES", "PAYDAY"}},
      {[] { Reach(0, 100'000); }, {"LOADED"}},
      {[] { Upgrade(UpgradeId::VacuumCapacity, 4); }, {"BIGGER_TANK"}},
      {[] { Upgrade(UpgradeId::VacuumCapacity, 5); }, {"SUCTION_CANNON"}},
      {[] {
         for (const auto& upgrade : Progress::Upgrades) Upgrade(upgrade.id, 8);
       },
       {"FULLY_LOADED"}},
      {[] { EscapeAfter(7201); }, {"OUT"}},
      {[] { EscapeAfter(7200); }, {"SPEEDRUN"}},
  };
  Ids expected;
  for (const auto& [happen, gained] : story) {
    happen();
    expected.insert(expected.end(), gained.begin(), gained.end());
    // The match is exact, so an achievement that comes too early fails here as well.
    ASSERT_THAT(Earned(), testing::UnorderedElementsAreArray(expected));
  }

  game.StartRun();
  // Had the kinds shredded in the last run been kept, this CROWN would complete the collection
  // again.
  OnTreasureShredded("CROWN");
  EXPECT_FALSE(IsEarned(AllTreasureKinds));
}

}  // namespace
