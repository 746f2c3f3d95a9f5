#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/definition/wall_spot.h"

/// The titles by which worlds name their treasures.
namespace TreasureTitle {
inline constexpr const char* PocketWatch = "POCKET WATCH";
inline constexpr const char* GoldBar = "GOLD BAR";
inline constexpr const char* Crown = "CROWN";
}  // namespace TreasureTitle

struct RoomPlacement {
  std::string templateId;
  WallSpot at;
  /// The id of the note that lies here.
  std::optional<std::string> note = {};
  /// Of a strongbox that the notes speak of.
  std::optional<std::string> safeCode = {};
  /// Furnished without bodies and lanterns.
  bool empty = false;
};

struct ValuablePlacement {
  std::string kind;
  WallSpot at;
};

struct DoorPlacement {
  /// Of the doorway.
  static constexpr float Width = 1.25f;
  static constexpr float Height = 2;

  /// The point in line with the door at that distance from the cell's centre, on the floor.
  Vec3 PointAt(float distance) const;
  /// Where rings must find it.
  Vec2 MapPoint() const { return OnMap(PointAt(29.6f)); }

  /// Only its side and its place along the wall count.
  WallSpot at;
  /// Three numbers, as in "14-3-62".
  std::string code;
};

/// A ring that a note draws on the map.
struct MapMark {
  static constexpr int Nothing = -1;
  static constexpr int Door = -2;

  MapMark(float x, float z, float ringRadius, std::string hint, int pointsAt)
      : xz(x, z), radius(ringRadius), label(std::move(hint)), target(pointsAt) {}

  Vec2 xz;
  float radius;
  std::string label;
  /// A room's index, `Nothing` or `Door`.
  int target;
};

struct NoteDef {
  std::string id;
  std::string author;
  std::string title;
  std::string text;
  /// Which of the door's three numbers the note tells, or -1.
  int codePart = -1;
  int codeValue = 0;
  std::vector<MapMark> marks = {};
};

/// How thick a wall's first seven rocks are, in half metres.
using LayerProfile = std::vector<int>;

/// Everything that makes one world, as plain data. The same definition always builds the same scene.
struct WorldDef {
  /// Cell rows to one unit of a profile.
  static constexpr float LayerStretch = 4;
  /// The rows of concrete and of brick, whatever the profile says.
  static constexpr int SoftVoxels = 10;
  /// Further rows of clay and of limestone, where they occur at all.
  static constexpr int SoftExtra = 12;

  /// A wall's cell rows by rock tier, 1 to 8. Entry 0 is always 0.
  std::vector<int> Thickness(Side side) const;
  /// The first note with that id, or null.
  const NoteDef* Note(std::string_view noteId) const;

  std::string id;
  std::string name;
  /// Offsets the rock's noise and seeds the scattered finds.
  float seed = 0;
  /// By side; a wall without one has the default profile.
  std::array<std::optional<LayerProfile>, 4> layers;
  /// A room's index is its id in the registry, on the map and in a save.
  std::vector<RoomPlacement> rooms;
  std::vector<ValuablePlacement> valuables;
  std::optional<DoorPlacement> door;
  std::vector<NoteDef> notes;
};

using WorldDefPtr = std::shared_ptr<const WorldDef>;
