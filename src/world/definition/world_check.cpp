/*
 * Tests a world against the rules for its code, notes, rings, rooms, treasures and door, and
 * returns each broken rule as a sentence. Check makes one Inspection, which works out the bounds
 * of the rooms once and then runs the rules in turn, each adding to the same list. Most of the
 * geometry is judged as on the map, without height. Report does this for all the worlds and puts
 * the answers into one text.
 */
#include "world/definition/world_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <initializer_list>

#include "platform/core/strings.h"
#include "platform/text/culture.h"
#include "world/definition/room_template.h"
#include "world/definition/world_gen.h"
#include "world/definition/worlds.h"

namespace {

/// A ring that is centred this close to its secret gives it away.
constexpr float DeadOn = 0.5f;

constexpr float MinRoomDepth = 0.37f;
constexpr float MaxRoomReach = 26.74f;
constexpr float WorldEdge = 29.74f;
constexpr float RoomGap = 0.375f;

constexpr float MinTreasureDepth = 0.3f;
constexpr float MaxTreasureDepth = 26.55f;
constexpr float TreasureRoomGap = 0.425f;
constexpr float TreasureGap = 0.6f;

constexpr float DoorHalfWidth = DoorPlacement::Width / 2;
constexpr float DoorNearRoom = 8;
constexpr float DoorNearLast = 4;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// With no other digit next to it: 7 is not in "17".
bool TellsNumber(std::string_view text, int number) {
  const std::string digits = std::to_string(number);
  // Goes on one character after a miss, so in "17 or 7" the first 7 is passed over and the second
  // found. Numbers spelled out in words don't count.
  for (std::size_t at = text.find(digits); at != std::string_view::npos; at = text.find(digits, at + 1)) {
    const std::size_t end = at + digits.size();
    if ((at == 0 || !IsDigit(text[at - 1])) && (end == text.size() || !IsDigit(text[end]))) return true;
  }
  return false;
}

/// The space that the door needs.
Bounds DoorBox(const DoorPlacement& door) {
  // The longer side runs along the wall. The height is 0 because this box is only compared on the
  // map.
  const Vec3 size = IsLongWall(door.at.side) ? Vec3(1.75f, 0, 1.1f) : Vec3(1.1f, 0, 1.75f);
  return Bounds::FromCenter(door.PointAt(29.7f), size);
}

/// One run of the rules over a world that has a door.
class Inspection {
 public:
  // Keeps references to the world and its door, so both have to outlive the inspection.
  Inspection(const WorldDef& inspected, const DoorPlacement& exit) : world(inspected), door(exit) {
    for (const RoomPlacement& room : world.rooms) {
      const bool known = RoomTemplate::Get(room.templateId) != nullptr;
      // The size is read before the room goes in, so it is the room's index in the world.
      rooms.push_back({room, WorldCheck::RoomBounds(room), rooms.size(), known});
    }
  }

  std::vector<std::string> Run() {
    CodeIsTold();
    NotesLieInOneRoom();
    RingsKeepOffRooms();
    RingsTakeInTheDoor();
    for (const Room& room : rooms) LiesInTheRock(room);
    RoomsKeepApart();
    TreasuresLieInPlainRock();
    DoorHasRoom();
    // Moves the list out, so an inspection is good for one run.
    return std::move(problems);
  }

 private:
  struct Room {
    const RoomPlacement& placement;
    Bounds box;
    std::size_t index;
    bool known;

    const std::string& Template() const { return placement.templateId; }
  };

  /// People read these, so numbers are written as the player's own system writes them.
  void Fault(std::string_view pattern, std::initializer_list<FormatArg> values = {}) {
    // If the pattern can't be filled in, it is reported as it stands, so the fault isn't lost.
    problems.push_back(Culture::System().Format(pattern, values).value_or(std::string(pattern)));
  }

  void CodeIsTold() {
    const std::vector<std::string_view> pieces = Split(door.code, '-');
    // The other tests would say little about a code of the wrong length, so they are skipped.
    if (pieces.size() != 3) return Fault("door code '{0}' is not three numbers", {door.code});
    for (const std::string_view piece : pieces) {
      const int number = ParseInt(piece).value_or(-1);
      if (number < 0 || number > 99) Fault("door code '{0}': '{1}' not 0-99", {door.code, piece});
    }
    for (const std::string_view piece : pieces) {
      const std::optional<int> number = ParseInt(piece);
      // A piece that isn't a number was reported above and isn't looked for.
      if (number && !SomeNoteTells(*number)) Fault("door number {0} is in no note", {piece});
    }
  }

  bool SomeNoteTells(int number) const {
    return std::ranges::any_of(world.notes, [&](const NoteDef& note) {
      return TellsNumber(note.title, number) || TellsNumber(note.text, number);
    });
  }

  void NotesLieInOneRoom() {
    for (const RoomPlacement& room : world.rooms) {
      if (room.note && !world.Note(*room.note)) Fault("room {0} has unknown note {1}", {room.templateId, *room.note});
    }
    for (const NoteDef& note : world.notes) {
      // A room without a note never matches, as the optional on the right always holds a value.
      const auto count = std::ranges::count(world.rooms, std::optional(note.id), &RoomPlacement::note);
      // The intro note is with the player from the start, so it has to lie in no room. Each other
      // note needs exactly one: with none it can't be found, and with two it would turn up twice.
      if (count != (note.id == WorldGen::IntroNote ? 0 : 1)) Fault("note {0} lies in {1} rooms", {note.id, count});
    }
  }

  void RingsKeepOffRooms() {
    for (const Room& room : rooms) {
      for (const NoteDef& note : world.notes) {
        // An unknown template has empty bounds, whose centre means nothing. The intro ring is
        // centred on its room on purpose.
        if (!room.known || note.id == WorldGen::IntroNote) continue;
        for (const MapMark& ring : note.marks) {
          if (Distance(ring.xz, OnMap(room.box.Center())) < DeadOn) {
            Fault("note {0} rings room {1} ({2}) dead on", {note.id, room.index, room.Template()});
          }
        }
      }
    }
  }

  void RingsTakeInTheDoor() {
    bool ringed = false;
    for (const NoteDef& note : world.notes) {
      for (const MapMark& ring : note.marks) {
        const float distance = Distance(ring.xz, door.MapPoint());
        if (distance < DeadOn) Fault("note {0} rings the door dead on", {note.id});
        // One ring from any note is enough, and a door right on the rim counts as inside.
        ringed |= ring.radius >= distance;
      }
    }
    if (!ringed) Fault("no note's ring takes in the door");
  }

  void LiesInTheRock(const Room& room) {
    // Without a shape, the measurements below would be meaningless.
    if (!room.known) return Fault("unknown template {0}", {room.Template()});
    const WallSpot& at = room.placement.at;
    // Which corner is deeper depends on the wall. For a south room with z from -10 to -4, the
    // lower corner gives 7 m and the upper one 1 m.
    const float reach =
        std::max(WorldCheck::DepthOf(at.side, room.box.min), WorldCheck::DepthOf(at.side, room.box.max));
    // Tests both axes, since a room on a long wall can also pass the edge of the world sideways.
    const Vec3 farthest = glm::max(glm::abs(room.box.min), glm::abs(room.box.max));
    if (at.depth < MinRoomDepth) {
      Fault("room {0} ({1}) starts {2:0.00} m in: too close to the cell", {room.index, room.Template(), at.depth});
    }
    if (reach > MaxRoomReach) {
      Fault("room {0} ({1}) reaches {2:0.00} m: its lining would hit the bedrock",
            {room.index, room.Template(), reach});
    }
    if (std::max(farthest.x, farthest.z) > WorldEdge) {
      Fault("room {0} ({1}) reaches the edge of the world", {room.index, room.Template()});
    }
  }

  void RoomsKeepApart() {
    for (auto a = rooms.begin(); a != rooms.end(); ++a) {
      for (auto b = a + 1; b != rooms.end(); ++b) {
        // Only one of the two boxes is grown, so the gap counts once. Starting `b` after `a`
        // reports a pair once.
        if (WorldCheck::Overlap2D(a->box.Grown(RoomGap), b->box)) {
          Fault("rooms {0} ({1}) and {2} ({3}) are too close", {a->index, a->Template(), b->index, b->Template()});
        }
      }
    }
  }

  void TreasuresLieInPlainRock() {
    std::vector<Vec3> earlier;
    for (const auto& [kind, at] : world.valuables) {
      const Vec3 point = at.World();
      if (at.depth > MaxTreasureDepth) Fault("{0} too deep ({1})", {kind, at.depth});
      if (at.depth < MinTreasureDepth) Fault("{0} too shallow ({1})", {kind, at.depth});
      for (const Room& room : rooms) {
        if (WorldCheck::Inside2D(room.box.Grown(TreasureRoomGap), point)) {
          Fault("{0} is in / next to room {1} ({2})", {kind, room.index, room.Template()});
        }
      }
      for (const Vec3& other : earlier) {
        // Unlike the tests on the map, this distance includes the height.
        if (Distance(point, other) < TreasureGap) Fault("{0} too close to another treasure", {kind});
      }
      earlier.push_back(point);
    }
  }

  void DoorHasRoom() {
    // The far edge of the door counts, not just its middle, and a short wall leaves little room on
    // either side.
    const float wallHalf = IsLongWall(door.at.side) ? 24 : 2.875f;
    if (std::abs(door.at.along) + DoorHalfWidth > wallHalf) Fault("door at {0} runs off its wall", {door.at.along});

    const Bounds doorBox = DoorBox(door);
    for (const Room& room : rooms) {
      // Comes before the distances and applies to the last room too.
      if (WorldCheck::Overlap2D(doorBox, room.box)) {
        Fault("the door is too close to room {0} ({1})", {room.index, room.Template()});
      }
    }
    for (const Room& room : rooms) {
      // Measures from the middle of the door's box to the nearest point of the room, not to the
      // room's centre.
      const float distance = Distance(OnMap(room.box.ClosestPoint(doorBox.Center())), OnMap(doorBox.Center()));
      // The trail may end near the door, so the last room is allowed closer. It is recognised by
      // its address, so `room` has to stay a reference; a copy would never match.
      const float least = &room == &rooms.back() ? DoorNearLast : DoorNearRoom;
      if (distance < least) Fault("the door is near room {0} ({1})", {room.index, room.Template()});
    }
  }

  const WorldDef& world;
  const DoorPlacement& door;
  std::vector<Room> rooms;
  std::vector<std::string> problems;
};

}  // namespace

namespace WorldCheck {

std::vector<std::string> Check(const WorldDef& world) {
  // The inspection needs a door to refer to, so without one no other rule is tested.
  if (!world.door) return {"no exit door"};
  return Inspection(world, *world.door).Run();
}

std::string Report() {
  std::string report;
  for (int i = 0; i < Worlds::Count(); ++i) {
    const WorldDefPtr world = Worlds::Get(i);
    const std::vector<std::string> problems = Check(*world);
    report += world->id + (problems.empty() ? ": ok\n" : fmt::format(": {} problem(s)\n", problems.size()));
    for (const std::string& problem : problems) report += fmt::format("   - {}\n", problem);
  }
  return report;
}

Bounds RoomBounds(const RoomPlacement& room) {
  const RoomTemplate* shape = RoomTemplate::Get(room.templateId);
  // Callers that need to tell an unknown template from a real room have to look it up themselves.
  return shape ? room.at.LocalBox(shape->LocalBounds()) : Bounds{};
}

bool Overlap2D(const Bounds& a, const Bounds& b) {
  // Boxes that only touch don't overlap.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.z < b.max.z && b.min.z < a.max.z;
}

// The point is a box without size, so one right on the border is outside.
bool Inside2D(const Bounds& box, Vec3 point) { return Overlap2D(box, {point, point}); }

float DepthOf(Side side, Vec3 point) {
  const float out = IsLongWall(side) ? point.z : point.x;
  // On the south and west walls the rock lies at negative coordinates, hence the sign: z = -10 on
  // the south wall is 10 - 3 = 7 m deep. Points inside the cell come out negative.
  return (side == Side::N || side == Side::E ? out : -out) - WallSpot::FaceDistance;
}

}  // namespace WorldCheck
