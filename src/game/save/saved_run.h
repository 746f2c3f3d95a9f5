#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/save_format.h"

/// The tags of the sections, in the order in which they are written.
namespace SaveTag {
inline constexpr std::string_view Progress = "progress";
inline constexpr std::string_view Player = "player";
inline constexpr std::string_view Walls = "walls";
inline constexpr std::string_view Debris = "debris";
inline constexpr std::string_view Valuables = "valuables";
inline constexpr std::string_view Vacuum = "vacuum";
inline constexpr std::string_view Rooms = "rooms";
inline constexpr std::string_view Discovery = "discovery";
inline constexpr std::string_view Achievements = "achievements";
inline constexpr std::string_view Tutorial = "tutorial";
inline constexpr std::string_view Shop = "shop";
}  // namespace SaveTag

/// What the sections of a save say, as plain values that are safe to apply, with older versions' numbers translated.
/// A missing section leaves its part as a new run has it, unless a comment says otherwise.
struct SavedRun {
  static constexpr std::size_t CellsInChunk = 4096;
  static constexpr std::size_t ChunkHeadBytes = 16;
  static constexpr std::size_t CubeBytes = 30;
  /// A cube's edge is stored as one byte of millimetres, and this bit joins its tier in another.
  static constexpr float ScaleUnitsPerMetre = 1000;
  static constexpr std::uint8_t MovingBit = 0x80;

  // Bounds that a read holds a save to, and that a write never passes.
  /// Far more than a run leaves lying about, and a save of them still continues in seconds. One C4 blast breaks about
  /// 3,350 cells and one of dynamite about 950, so that this many would take over 300 of C4 or 1,100 of dynamite, each
  /// dearer and longer to wait for than the one before, and not a cube cleared away. A write leaves out those past it.
  static constexpr std::size_t MostCubes = 1 << 20;
  /// What a world buries and scatters, many times over.
  static constexpr std::size_t MostTreasures = 1024;

  template <class T>
  struct Named {
    std::string name;
    T value;
  };

  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  struct Player {
    Vec3 position;
    float yaw = 0;
    float pitch = 0;
    /// False when the three above cannot be used.
    bool placed = false;
    int tool = 0;
  };

  struct Chunk {
    IVec3 at;
    std::vector<float> hitPoints;
  };

  struct Cube {
    Pose pose;
    float scale;
    int tier;
    bool moving;
  };

  struct Treasure {
    enum class State : std::uint8_t { Buried, Loose, Carried };

    std::string saveId;
    std::string title;
    State state;
    /// Empty when it cannot be used.
    std::optional<Pose> pose;
  };

  struct Room {
    bool open;
    bool found;
  };

  using Wall = Named<std::vector<Chunk>>;

  /// Fails when any section is damaged, or when the buried treasures lie elsewhere than in the world that the header
  /// names. Touches nothing of the game, so any thread may call it.
  static Result<SavedRun> Decode(const SaveSystem::Data& data);

  std::vector<Named<int>> levels;
  std::vector<Named<int>> counts;
  std::vector<Named<float>> demand;
  int money = 0;
  float playTime = 0;
  std::int64_t earned = 0;
  std::int64_t cubesBroken = 0;

  std::optional<Player> player;
  std::optional<std::vector<Wall>> walls;
  /// The chunks tell only which cells are empty.
  bool oldRock = false;
  /// These replace the rubble that the world is built with.
  std::optional<std::vector<Cube>> cubes;
  /// A treasure of the world that is not among these is gone.
  std::optional<std::vector<Treasure>> treasures;
  /// Except for the scattered finds, when this is false.
  bool listsFinds = true;
  std::vector<int> tank;
  std::vector<Room> rooms;
  std::vector<std::string> notes;
  std::vector<std::string> flags;
  /// Empty for a save from before the tutorial.
  std::optional<int> tutorialStage;
};
