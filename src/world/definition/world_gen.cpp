#include "world/definition/world_gen.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <numeric>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "rock/walls/voxel_wall.h"
#include "world/definition/note_writer.h"
#include "world/definition/room_template.h"
#include "world/definition/seeded_random.h"
#include "world/definition/world_check.h"
#include "world/definition/worlds.h"

// Some draws here are made and thrown away. They stay, because every later draw of every saved world depends on them.
// For the same reason no expression holds two draws: the order of a call's arguments is the compiler's choice.

namespace {

constexpr int Attempts = 60;
constexpr int TriesPerRoom = 40;
constexpr int RoomCount = 7;
constexpr int MaxNewSeed = 999998;

struct Span {
  float min;
  float max;
};

constexpr Span FirstRoomDepth{0.5f, 1};
constexpr Span LaterRoomDepth{4, 22.7f};
constexpr float FirstRoomAlong = 4.5f;

// Templates by the pose of the body that they hold.
constexpr std::array SitRooms{"burrow", "store", "drawings", "vault", "chapel"};
constexpr std::array LieRooms{"deadend", "collapse", "almost"};
constexpr std::array SlumpRooms{"workshop", "nook", "bend"};
constexpr std::array EmptyRooms{"burrow", "store", "drawings", "bunks", "workshop", "chapel", "vault", "nook"};

/// Which rooms are empty. The other three hold a body and a number of the code.
constexpr std::array<bool, RoomCount> Chain{false, true, true, false, true, true, false};

/// A depth, as a share of the way through one tier of rock.
struct InRock {
  int rock;
  float share;
};

/// For every room after the first.
constexpr std::array<InRock, RoomCount - 1> RoomRock{{
    {4, 0.75f},
    {5, 0.7f},
    {6, 0.5f},
    {6, 0.9f},
    {7, 0.7f},
    {8, 0.3f},
}};

struct Layout {
  std::array<Side, RoomCount> sides;
  std::array<float, RoomCount> along;
  Side doorSide;
  float doorAlong;
};

using enum Side;

constexpr std::array<Layout, 7> Layouts{{
    {{N, W, N, S, N, E, S}, {0, 0, -6, -4, 8, 0, 10}, S, -19},
    {{N, W, N, S, E, S, N}, {-1, 0, -7, -1, 0, 11, 12}, N, -15},
    {{N, E, S, W, N, S, N}, {-2, 0, 3, 0, -9, -4, 13}, N, -15},
    {{N, W, S, N, S, E, S}, {2, 0, -2, -8, 8, 0, -10}, S, 18},
    {{N, E, N, S, W, S, N}, {2, 0, -5, -6, 0, 8, -13}, N, 22},
    {{N, E, S, N, S, N, W}, {0, 0, -2, 8, 7, -9, 0}, S, -14},
    {{N, S, E, W, S, N, S}, {1, 5, 0, 0, -2, -7, -13}, S, 21},
}};

struct Buried {
  const char* kind;
  Span depth;
};

constexpr std::array<Buried, 3> BuriedTreasures{{
    {TreasureTitle::PocketWatch, {0.4f, 0.9f}},
    {TreasureTitle::GoldBar, {1.8f, 3}},
    {TreasureTitle::Crown, {3, 4.8f}},
}};

DoorCode DrawCode(SeededRandom& random) {
  DoorCode code{random.Next(2, 60), random.Next(2, 99), random.Next(2, 99)};
  while (code[1] == code[0]) code[1] = random.Next(2, 99);
  while (code[2] == code[0] || code[2] == code[1]) code[2] = random.Next(2, 99);
  return code;
}

LayerProfile Layers(SeededRandom& random, bool door) {
  // The least and the greatest thickness, from clay to basalt.
  using Limits = std::array<std::pair<int, int>, 5>;
  constexpr Limits DoorWall{{{4, 5}, {5, 6}, {6, 7}, {8, 9}, {9, 11}}};
  constexpr Limits OtherWall{{{4, 6}, {5, 7}, {5, 8}, {7, 10}, {6, 10}}};
  constexpr int MaxSum = 44;

  LayerProfile profile{3, 3};
  for (const auto& [least, most] : door ? DoorWall : OtherWall) profile.push_back(random.Next(least, most + 1));
  if (!door) {
    random.NextDouble();
    random.NextDouble();
  }
  while (std::reduce(profile.begin(), profile.end()) > MaxSum) {
    int& layer = profile[random.Next(2, 7)];
    if (layer >= 3) --layer;
  }
  return profile;
}

/// Draws a profile for each wall, and gives all four the first that was not made for the door's.
void LayRock(WorldDef& world, SeededRandom& random, Side doorSide) {
  const Side kept = doorSide == N ? E : N;
  for (const Side side : AllSides) {
    const LayerProfile profile = Layers(random, side == doorSide);
    if (side == kept) world.layers.fill(profile);
  }
}

float DepthInRock(const std::vector<int>& rows, InRock in) {
  const int before = std::reduce(rows.begin(), rows.begin() + in.rock);
  return (in.share * static_cast<float>(rows[in.rock]) + static_cast<float>(before)) * VoxelWall::VoxelSize;
}

float RoomDepth(const WorldDef& world, SeededRandom& random, std::size_t index, Side side) {
  const std::vector<int> rows = world.Thickness(side);
  if (index > 0) return std::clamp(DepthInRock(rows, RoomRock[index - 1]), LaterRoomDepth.min, LaterRoomDepth.max);
  return std::min(random.Range(FirstRoomDepth.min, FirstRoomDepth.max), DepthInRock(rows, {VoxelWall::Limestone, 0}));
}

/// A half-built world breaks many rules; only those about its rooms count here.
bool Fits(const WorldDef& world) {
  return std::ranges::none_of(WorldCheck::Check(world), [](const std::string& s) { return s.starts_with("room"); });
}

/// Appends the next room, as near to its place in the layout as the rules allow.
bool PlaceRoom(WorldDef& world, SeededRandom& random, const RoomTemplate& shape, const Layout& layout) {
  const std::size_t index = world.rooms.size();
  const Side side = layout.sides[index];
  const float maxAlong = index == 0 ? FirstRoomAlong : std::numeric_limits<float>::max();

  for (int tries = 0; tries < TriesPerRoom; ++tries) {
    const float depth = WallSpot::Snap(RoomDepth(world, random, index, side));
    const float wallHalf = IsLongWall(side) ? std::min(depth + WallSpot::FaceDistance, 29.2f) : 2.75f;
    const float limit = std::min(wallHalf, maxAlong) - shape.LocalBounds().HalfSize().x;
    if (limit <= 0) continue;

    float along = std::clamp(layout.along[index], -limit, limit);
    if (tries > 0) {
      const float shift = std::min(limit, 1.5f) * static_cast<float>(2 * random.NextDouble() - 1);
      along = std::clamp(along + shift, -limit, limit);
    }
    world.rooms.push_back(
        {.templateId = shape.id, .at = {side, WallSpot::Snap(along), 0, depth}, .empty = Chain[index]});
    if (Fits(world)) return true;
    world.rooms.pop_back();
  }
  return false;
}

/// The door and the rooms, after one of the layouts.
bool LayOut(WorldDef& world, SeededRandom& random, const DoorCode& code) {
  std::array<std::span<const char* const>, 3> poses{SitRooms, LieRooms, SlumpRooms};
  auto empties = EmptyRooms;
  random.Shuffle(poses);
  random.Shuffle(empties);
  const Layout layout = random.Pick(Layouts);
  world.door = {{layout.doorSide, layout.doorAlong}, fmt::format("{}-{}-{}", code[0], code[1], code[2])};

  std::size_t nextPose = 0;
  std::size_t nextEmpty = 0;
  for (const bool empty : Chain) {
    const RoomTemplate* shape = RoomTemplate::Get(empty ? empties[nextEmpty++] : random.Pick(poses[nextPose++]));
    if (!shape || !PlaceRoom(world, random, *shape, layout)) return false;
  }
  return true;
}

void BuryTreasures(WorldDef& world, SeededRandom& random) {
  for (const Buried& treasure : BuriedTreasures) {
    const Side side = random.Pick(AllSides);
    const float depth = WallSpot::Snap(random.Range(treasure.depth.min, treasure.depth.max));
    const float y = WallSpot::Snap(random.Range(0.375f, 1.25f));
    const float half = IsLongWall(side) ? depth + 2.6f : 2.2f;
    world.valuables.push_back({treasure.kind, {side, WallSpot::Snap(random.Range(-half, half)), y, depth}});
  }
}

std::optional<WorldDef> TryMake(int seed, SeededRandom& random) {
  WorldDef world;
  world.id = fmt::format("{}{}", WorldGen::Prefix, seed);
  world.name = fmt::format("Cell {}", seed % 9000 + 1000);
  world.seed = static_cast<float>(seed % 997) * 0.01f + 0.5f;

  // The layout decides where the door is; these two draws for its side and its place only shape the rock.
  const Side drawnDoorSide = random.Pick(AllSides);
  const DoorCode code = DrawCode(random);
  random.NextDouble();
  LayRock(world, random, drawnDoorSide);
  if (!LayOut(world, random, code)) return std::nullopt;

  WriteRoomNotes(world, random, code, seed);
  BuryTreasures(world, random);
  WriteIntroNote(world, random);
  return world;
}

}  // namespace

namespace WorldGen {

bool IsGenerated(std::string_view id) { return id.starts_with(Prefix); }

int SeedOf(std::string_view id) { return ParseInt(id.substr(std::min(Prefix.size(), id.size()))).value_or(0); }

int NewSeed() { return 1 + Random::Index(MaxNewSeed); }

WorldDefPtr Make(int seed) {
  SeededRandom random(seed);
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    std::optional<WorldDef> world = TryMake(seed, random);
    if (world && WorldCheck::Check(*world).empty()) return std::make_shared<WorldDef>(std::move(*world));
  }
  Log::Warning("WorldGen: seed {} gave no clean world; using a plain one", seed);
  return Worlds::Get(0);
}

}  // namespace WorldGen
