/*
 * Writes the notes of a generated world and draws the rings on them. WriteRoomNotes goes through
 * the rooms in order, and each note describes the spot of the next room, or of the door when there
 * is none. Wording picks the names, texts and titles and remembers what it has used. Everything
 * random comes from one shared SeededRandom, so the number and the order of the draws are part of
 * what a seed means: one draw more or less changes all that follows.
 */
#include "world/definition/note_writer.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "game/services/loc.h"
#include "platform/core/strings.h"
#include "world/definition/seeded_random.h"
#include "world/definition/world_check.h"
#include "world/definition/world_gen.h"

namespace {

// The names are the texts "name.0" to "name.17".
constexpr int NameCount = 18;
constexpr float RingRadius = 10;
constexpr float FirstRingMax = 5;

std::string SideKey(std::string_view group, Side side) {
  // Side's values index the letters, so the two orders have to match: Side::E gives
  // "where.side.E".
  return fmt::format("{}{}", group, "NESW"[static_cast<int>(side)]);
}

/// Null for a spot near the middle of its wall.
const char* EndKey(const WallSpot& spot) {
  // The short walls are only as wide as the cell, hence their smaller limit. On a long wall, 5 is
  // "east", -10 is "far_west", and exactly 9 is still "east".
  const float off = std::abs(spot.along);
  const bool positive = spot.along > 0;
  if (!IsLongWall(spot.side)) return off <= 1.2f ? nullptr : positive ? "where.end.north" : "where.end.south";
  if (off > 9) return positive ? "where.end.far_east" : "where.end.far_west";
  if (off > 3) return positive ? "where.end.east" : "where.end.west";
  return nullptr;
}

const char* DepthKey(float depth) {
  // Each limit belongs to the deeper band: 2 is already "where.deep.1", and 18 is "where.deep.3".
  if (depth < 2) return "where.deep.0";
  if (depth < 11) return "where.deep.1";
  return depth < 18 ? "where.deep.2" : "where.deep.3";
}

const char* DoorPartKey(const WallSpot& spot) {
  const float off = std::abs(spot.along);
  const bool positive = spot.along > 0;
  // The middle is narrower here than in EndKey, and it has a text of its own, so this never
  // returns null.
  if (off <= (IsLongWall(spot.side) ? 2 : 0.6f)) return "door.part.middle";
  if (!IsLongWall(spot.side)) return positive ? "door.part.north" : "door.part.south";
  if (off > 9) return positive ? "door.part.east_corner" : "door.part.west_corner";
  return positive ? "door.part.east_of_middle" : "door.part.west_of_middle";
}

std::string Where(const WallSpot& spot) {
  const char* end = EndKey(spot);
  // A spot near the middle passes an empty string, so the pattern gets three arguments either way.
  return Loc::F("where.pattern", Loc::T(SideKey("where.side.", spot.side)), end ? Loc::T(end) : std::string(),
                Loc::T(DepthKey(spot.depth)));
}

std::string DoorWhere(const WallSpot& spot) {
  return Loc::F("door.pattern", Loc::T(SideKey("door.side.", spot.side)), Loc::T(DoorPartKey(spot)));
}

Vec2 OnUnitCircle(float radians) { return {std::cos(radians), std::sin(radians)}; }

/// A wide ring with the room somewhere off its centre, which stays well inside the map.
MapMark Ring(SeededRandom& random, const RoomPlacement& room, int target) {
  constexpr int Tries = 30;
  constexpr float MapLimit = 26.5f;

  const Vec2 centre = OnMap(WorldCheck::RoomBounds(room).Center());
  // This is 3.5 to 8 m, so the room's centre stays at least 2 m inside the rim.
  const float distance = random.Range(0.35f, 0.8f) * RingRadius;
  for (int tries = 0; tries < Tries; ++tries) {
    const Vec2 at = centre + distance * OnUnitCircle(random.Range(0, 2 * Pi));
    // Only the ring's centre is held to the limit; its rim may pass it. A failed try costs one
    // draw, so the number of draws depends on where the room lies.
    if (std::max(std::abs(at.x), std::abs(at.y)) <= MapLimit) return {at.x, at.y, RingRadius, "?", target};
  }
  // Pulling the centre in by a fifth needs no draw. A room at 20 on one axis gets a ring at 16,
  // which still takes it in.
  return {centre.x * 0.8f, centre.y * 0.8f, RingRadius, "?", target};
}

MapMark DoorRing(SeededRandom& random, const DoorPlacement& door) {
  const Vec2 heading = OnUnitCircle(random.Range(0, 2 * Pi));
  // At worst the centre is 1.3 m off and the radius 2.3, so the door is always inside. At best it
  // is 0.9 m off, which WorldCheck doesn't count as dead on.
  const Vec2 at = door.MapPoint() + heading * random.Range(0.9f, 1.3f);
  return {at.x, at.y, random.Range(2.3f, 2.7f), "door?", MapMark::Door};
}

/// Covers the room as far as it can while staying clear of the cell.
MapMark FirstRoomRing(const Bounds& box, int target) {
  const Vec2 centre = OnMap(box.Center());
  const float covering = std::max(box.HalfSize().x, box.HalfSize().z) + 0.3f;
  // The length is the distance from the room's centre to the square of the cell, and 0 inside it.
  // For a centre at (0, 6) this gives (3 - 0.4) / 1.25 = 2.08.
  const float clear = (Length(glm::max(glm::abs(centre) - WallSpot::FaceDistance, 0.0f)) - 0.4f) / 1.25f;
  // The lower limit wins over staying clear: a room right by the cell still gets a ring of 1.2.
  return {centre.x, centre.y, std::clamp(std::min(covering, clear), 1.2f, FirstRingMax), "?", target};
}

/// The names that this language wants among the authors.
std::vector<int> FeaturedNames() {
  std::vector<int> featured;
  const std::string list = Loc::T("name.featured");
  for (const std::string_view piece : Split(list, ',')) {
    // A piece that isn't a number becomes -1, and is dropped with those out of range.
    const int name = ParseInt(piece).value_or(-1);
    if (name >= 0 && name < NameCount) featured.push_back(name);
  }
  return featured;
}

/// All the names in a drawn order, with the featured ones spread over the places up to `lastUsed`.
std::array<int, NameCount> DrawNames(SeededRandom& random, int lastUsed) {
  std::array<int, NameCount> names{};
  std::iota(names.begin(), names.end(), 0);
  // These are the only draws here. The featured names, which depend on the language, are moved by
  // swaps alone, so the sequence stays the same in every language.
  random.Shuffle(names);

  const std::vector<int> featured = FeaturedNames();
  for (int k = 0; k < std::ssize(featured); ++k) {
    const auto drawnPlace = std::ranges::find(names, featured[k]) - names.begin();
    if (drawnPlace <= lastUsed) continue;
    // Aims for places 1, 4, 7 and so on, then steps back over places that already hold a featured
    // name, so as not to swap one out for another. With `lastUsed` at 3, the second name aims for
    // 3 instead of 4.
    int place = std::min(1 + 3 * k, lastUsed);
    while (place > 0 && std::ranges::count(featured, names[place]) > 0) --place;
    std::swap(names[drawnPlace], names[place]);
  }
  return names;
}

/// Words the notes of one world, so that no two read alike.
class Wording {
 public:
  Wording(SeededRandom& source, int lastName) : random(source), names(DrawNames(source, lastName)) {}

  std::string Name(int room) const { return Loc::T(fmt::format("name.{}", names[room])); }

  /// `number` is the sentence with the room's share of the code, if it has one.
  std::string Text(const WorldDef& world, int room, const std::string& number) {
    // Comes first because the last room has no next one to read. It holds for an empty room too,
    // whose `number` is then an empty string.
    if (room + 1 == std::ssize(world.rooms)) return Fresh("note.last.", 5, number, DoorWhere(world.door->at));
    const RoomPlacement& next = world.rooms[room + 1];
    if (world.rooms[room].empty) {
      return Fresh(next.empty ? "note.empty." : "note.empty_next.", 6, Name(room + 1), Where(next.at));
    }
    return Fresh(room == 0 ? "note.first." : "note.mid.", 5, number, Name(room + 1), Where(next.at));
  }

  std::string Title(int week) {
    // Both numbers are drawn even if the title uses neither, so that a title always takes three
    // draws.
    const int day = random.Next(9, 400);
    const int night = random.Next(5, 90);
    const std::array<std::pair<const char*, int>, 10> titles{{
        {"note.title.day", day},
        {"note.title.to_whoever", 0},
        {"note.title.listen", 0},
        {"note.title.night", night},
        {"note.title.still_here", 0},
        {"note.title.read_this", 0},
        {"note.title.if_you_find", 0},
        {"note.title.dont_stop", 0},
        {"note.title.for_next", 0},
        {"note.title.week", week},
    }};
    // The number counts as part of the title: "day" can come back with another day, but a title
    // with 0 is new only once.
    const auto signature = [&](int i) { return fmt::format("{}|{}", titles[i].first, titles[i].second); };
    const auto [key, argument] = titles[DrawUnused(titles.size(), signature)];
    return Loc::F(key, argument);
  }

 private:
  /// One of a group's numbered texts.
  template <class... Args>
  std::string Fresh(std::string_view group, int count, const Args&... args) {
    const auto key = [&](int i) { return fmt::format("{}{}", group, i); };
    // Two uses of one variant with different arguments count as different texts.
    const std::string arguments = (("|" + args) + ...);
    return Loc::F(key(DrawUnused(count, [&](int i) { return key(i) + arguments; })), args...);
  }

  /// Draws a variant and walks on from it to the first whose signature is new, if there is one.
  template <class Signature>
  int DrawUnused(int count, const Signature& signature) {
    // The only draw, however far the walk goes. From 4 out of 5 the order is 4, 0, 1, 2, 3.
    const int drawn = random.Next(count);
    for (int step = 0; step < count; ++step) {
      const int variant = (drawn + step) % count;
      // The insertion both tests the signature and marks it as used.
      if (used.insert(signature(variant)).second) return variant;
    }
    return drawn;
  }

  SeededRandom& random;
  std::array<int, NameCount> names;
  std::set<std::string> used;
};

int WeekOf(int seed, int room) {
  // The sum wraps round at 32 bits for the very largest seeds.
  return static_cast<std::int32_t>(std::int64_t{seed} + std::int64_t{7} * room) % 50 + 3;
}

}  // namespace

void WriteRoomNotes(WorldDef& world, SeededRandom& random, const DoorCode& code, int seed) {
  const int roomCount = static_cast<int>(world.rooms.size());
  Wording wording(random, roomCount);
  int bodies = 0;
  for (int i = 0; i < roomCount; ++i) {
    NoteDef note;
    std::string number;
    if (world.rooms[i].empty) {
      // Empty rooms and those with a body are counted apart: body, empty, body gives n1, h1, n2.
      note.id = fmt::format("h{}", i + 1 - bodies);
    } else {
      note.codePart = bodies++;
      // The code has three numbers and the index isn't checked, so at most three rooms may have a
      // body.
      note.codeValue = code[note.codePart];
      note.id = fmt::format("n{}", bodies);
      number = Loc::F(fmt::format("note.number.{}", note.codePart), note.codeValue);
    }
    note.author = wording.Name(i);
    // Text, title and ring draw in this order, and swapping them would change the world that a
    // seed gives.
    note.text = wording.Text(world, i, number);
    note.title = wording.Title(WeekOf(seed, i));
    // The last note reads `world.door`, which has to be set by then.
    note.marks = {i + 1 < roomCount ? Ring(random, world.rooms[i + 1], i + 1) : DoorRing(random, *world.door)};
    world.rooms[i].note = note.id;
    world.notes.push_back(std::move(note));
  }
}

void WriteIntroNote(WorldDef& world, SeededRandom& random) {
  // This ring is too vague to start from, but the next attempt's draws come after its.
  Ring(random, world.rooms.front(), 0);
  // No room gets this id, and WorldCheck expects just that. It also lets this ring sit right on
  // its room.
  world.notes.push_back({.id = std::string(WorldGen::IntroNote),
                         .author = Loc::T("note.intro.author"),
                         .title = Loc::T("note.intro.title"),
                         .text = Loc::T("note.intro.text"),
                         .marks = {FirstRoomRing(WorldCheck::RoomBounds(world.rooms.front()), 0)}});
}
