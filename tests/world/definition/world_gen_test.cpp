/*
 * Pins down what the world generator makes of a seed: exact random draws, exact worlds for two
 * seeds, and rules that must hold over thousands of seeds and in each language. The Spell
 * functions turn places into text, so that whole worlds can be compared and a failure shows what
 * moved. The language is shared static state which the generator reads while it writes the notes,
 * so it has to be set before a world is made.
 */
#include "world/definition/world_gen.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "game/services/loc.h"
#include "support/harness.h"
#include "world/definition/seeded_random.h"
#include "world/definition/world_check.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string Spell(const WallSpot& at) {
  // The side's number picks its letter, so Side must keep the order N, E, S, W.
  return fmt::format("{} {} {} {}", "NESW"[static_cast<int>(at.side)], at.along, at.y, at.depth);
}

std::vector<std::string> SpellRooms(const WorldDef& world) {
  std::vector<std::string> rooms;
  for (const RoomPlacement& room : world.rooms) rooms.push_back(room.templateId + " " + Spell(room.at));
  return rooms;
}

/// Where everything lies that a language must not move: the treasures and every ring of every note.
std::vector<std::string> SpellFinds(const WorldDef& world) {
  std::vector<std::string> finds;
  for (const ValuablePlacement& treasure : world.valuables) finds.push_back(treasure.kind + " " + Spell(treasure.at));
  for (const NoteDef& note : world.notes) {
    for (const MapMark& ring : note.marks) {
      finds.push_back(fmt::format("{} ring {} {} {} -> {}", note.id, ring.xz.x, ring.xz.y, ring.radius, ring.target));
    }
  }
  return finds;
}

class Generator : public testing::Test {
 protected:
  // The harness is a member, so it already exists when the language is set and is still there when
  // it is reset.
  Generator() { Loc::SetLanguage("en"); }
  ~Generator() override { Loc::ResetStatics(); }

  Harness harness;
};

TEST(SeededRandom, FirstDrawsNeverChange) {
  // Compared exactly, with no tolerance: a draw that is off in its last digit could tip a later
  // choice and change the world.
  EXPECT_EQ(SeededRandom(0).NextDouble(), 0.7262432699679598);
  EXPECT_EQ(SeededRandom(1).NextDouble(), 0.24866858415709278);
  EXPECT_EQ(SeededRandom(42).NextDouble(), 0.6681064659115423);
  // The sign of a seed makes no difference to its draws.
  EXPECT_EQ(SeededRandom(-42).NextDouble(), 0.6681064659115423);
}

TEST(SeededRandom, CopesWithTheEndsOfTheIntegers) {
  using Limits = std::numeric_limits<std::int32_t>;
  // The least integer has no positive counterpart in 32 bits, so it has to behave like the
  // greatest.
  SeededRandom least(Limits::min());
  SeededRandom greatest(Limits::max());
  int negative = 0;
  for (int i = 0; i < 200; ++i) {
    // The width of this range does not fit in 32 bits either. If it overflowed, the draws would
    // not spread evenly over both signs, as the count below expects.
    const int draw = least.Next(Limits::min(), Limits::max());
    ASSERT_EQ(draw, greatest.Next(Limits::min(), Limits::max()));
    negative += draw < 0;
  }
  EXPECT_NEAR(negative, 100, 30);
}

// A save holds only the seed. If one of these two fails, every saved game has lost its world.
TEST_F(Generator, Seed42NeverChanges) {
  const WorldDefPtr world = WorldGen::Make(42);
  EXPECT_EQ(world->id, "gen-42");
  EXPECT_EQ(world->name, "Cell 1042");
  EXPECT_FLOAT_EQ(world->seed, 0.92f);
  EXPECT_EQ(world->door->code, "10-14-52");
  EXPECT_EQ(Spell(world->door->at), "S -14 0 0");
  EXPECT_THAT(SpellRooms(*world),
              ElementsAre("nook N 0 0 0.625", "chapel E 0 0 9.75", "vault S -2 0 13.5", "burrow N 8 0 16.25",
                          "store S 7 0 17.625", "nook N -9 0 21.125", "deadend W 0 0 22.75"));
  EXPECT_EQ(Spell(world->valuables[2].at), "W -0.625 0.375 4.125");
}

TEST_F(Generator, Seed1NeverChangesThoughItTakesTwoAttempts) {
  const WorldDefPtr world = WorldGen::Make(1);
  EXPECT_EQ(world->door->code, "6-30-21");
  EXPECT_EQ(Spell(world->door->at), "N 22 0 0");
  EXPECT_EQ(Spell(world->valuables[2].at), "E 0.5 0.5 4.125");
}

TEST_F(Generator, EverySeedGetsAWorldOfItsOwnWhoseNotesLeadToTheDoor) {
  for (int seed = 1; seed <= 3000; ++seed) {
    SCOPED_TRACE(seed);
    const WorldDefPtr world = WorldGen::Make(seed);
    // The seed must be readable from the id again.
    ASSERT_EQ(WorldGen::SeedOf(world->id), seed);

    std::string ids;
    std::string code;
    std::set<std::string> titles;
    for (const NoteDef& note : world->notes) {
      ids += note.id + " ";
      titles.insert(note.title);
      // Notes that carry no number of the code have a negative codePart. The others are joined in
      // the order of the notes, so seed 42 would give "-10-14-52".
      if (note.codePart >= 0) code += fmt::format("-{}", note.codeValue);

      const MapMark& ring = note.marks.at(0);
      // A ring's target is either the door or the index of a room. The ring need not be centred on
      // it but must take it in.
      const Vec2 secret = ring.target == MapMark::Door
                              ? world->door->MapPoint()
                              : OnMap(WorldCheck::RoomBounds(world->rooms.at(ring.target)).Center());
      ASSERT_LT(Distance(ring.xz, secret), ring.radius) << note.id;
    }
    // The order is fixed as well as the names, and other tests pick notes by their index.
    ASSERT_EQ(ids, "n1 h1 h2 n2 h3 h4 n3 intro ");
    ASSERT_EQ(code, "-" + world->door->code);
    ASSERT_EQ(titles.size(), world->notes.size());
  }
}

TEST_F(Generator, ANoteTellsItsNumberAndWhoDugWhere) {
  const WorldDefPtr world = WorldGen::Make(42);
  const auto text = [&](const char* id) { return world->Note(id)->text; };
  // Seed 42 has the code 10-14-52, and the first note gives its first number.
  EXPECT_THAT(text("n1"), HasSubstr(Loc::F("note.number.0", 10)));
  EXPECT_THAT(text("n1"), HasSubstr(world->Note("h1")->author));
  // The chapel is in the middle of the east wall, at 0 along, so the phrase names no end of the
  // wall.
  EXPECT_THAT(text("n1"), HasSubstr(Loc::F("where.pattern", Loc::T("where.side.E"), "", Loc::T("where.deep.1"))));
  // The burrow is at 8 on the north wall, which is towards the east; the nook at -9 is towards the
  // west.
  EXPECT_THAT(text("h2"), HasSubstr(Loc::T("where.side.N") + Loc::T("where.end.east")));
  EXPECT_THAT(text("h3"), HasSubstr(Loc::T("where.side.N") + Loc::T("where.end.west")));
  // The door is at -14 on the south wall, and negative means west there too.
  EXPECT_THAT(text("n3"), HasSubstr(Loc::F("door.pattern", Loc::T("door.side.S"), Loc::T("door.part.west_corner"))));
}

TEST_F(Generator, TheLanguageChangesOnlyTheWords) {
  for (int seed = 1; seed <= 10; ++seed) {
    // Set anew for each seed, because the loop below leaves the last language in force.
    Loc::SetLanguage("en");
    const WorldDefPtr english = WorldGen::Make(seed);
    // English has to come first in Loc::All. If it were compared with itself, the check that the
    // words differ would fail.
    for (const Loc::Language& language : std::span(Loc::All).subspan(1)) {
      SCOPED_TRACE(fmt::format("seed {} in {}", seed, language.Code));
      Loc::SetLanguage(language.Code);
      const WorldDefPtr world = WorldGen::Make(seed);
      EXPECT_EQ(world->door->code, english->door->code);
      EXPECT_EQ(SpellRooms(*world), SpellRooms(*english));
      EXPECT_EQ(SpellFinds(*world), SpellFinds(*english));
      // Index 6 is n3, the note that tells where the door is.
      EXPECT_NE(world->notes[6].text, english->notes[6].text);
    }
  }
}

TEST(WorldId, AnythingButAWholeNumberIsSeedZero) {
  // The prefix alone marks a world as generated, even with no number after it, and its case
  // matters.
  EXPECT_TRUE(WorldGen::IsGenerated("gen-"));
  EXPECT_FALSE(WorldGen::IsGenerated("Gen-5"));
  // Only the first dash belongs to the prefix; the second is the minus sign.
  EXPECT_EQ(WorldGen::SeedOf("gen--7"), -7);
  EXPECT_EQ(WorldGen::SeedOf("gen- +7 "), 7);
  // The last id is one more than the greatest 32-bit integer, and must give 0 instead of wrapping
  // round to a negative seed.
  for (const char* id : {"", "gen-", "gen-12x", "gen-+-1", "gen-2147483648"}) EXPECT_EQ(WorldGen::SeedOf(id), 0) << id;
}

}  // namespace
