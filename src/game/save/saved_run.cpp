#include "game/save/saved_run.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

#include "game/save/crowding.h"
#include "game/save/save_state.h"
#include "platform/core/bounds.h"
#include "player/fists/punch_rig.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"
#include "world/building/scatter.h"
#include "world/definition/worlds.h"

namespace {

constexpr int FirstVersionWithTodaysTiers = 2;
constexpr int FirstVersionWithTodaysTools = 3;
constexpr int FirstVersionWithFinds = 4;

/// By the old number.
constexpr std::array OldTiers{0, 1, 2, 6, 8, 9, 10, 11};

/// The world, with ten metres to spare on every side.
const Bounds Believable{{-40, -10, -40}, {40, 13, 40}};

// More than the world can hold makes a save damaged.
/// All the chunks that fit into the world, in all its walls together.
const std::size_t MostChunks = [] {
  constexpr float ChunkEdge = VoxelWall::ChunkSize * VoxelWall::VoxelSize;
  const IVec3 across = glm::ceil(Believable.Size() / ChunkEdge);
  return static_cast<std::size_t>(across.x) * across.y * across.z;
}();

/// Cubes in a cell as large as one of them, and in a block of eight such cells. Cubes that never pass into each other
/// fit at most 8 and 27 there, and the densest rubble measured, of C4 in a narrow tunnel, held 7 and 25: these leave
/// more than twice that room for cubes that press into each other.
constexpr int MostCubesInACell = 16;
constexpr int MostCubesInABlock = 64;

// The fewest bytes that one entry of each list takes.
constexpr std::size_t NamedBytes = 5;
constexpr std::size_t TreasureBytes = 31;
constexpr std::size_t RoomBytes = 2;

/// Far beyond where every price has reached the highest, which a few dozen purchases do.
constexpr float MostDemand = 1000;

float DemandWithin(float demand) { return std::isfinite(demand) ? std::clamp(demand, 0.f, MostDemand) : 0; }

class Decoder {
 public:
  Decoder(ByteReader& section, int saveVersion, SavedRun& into) : in(section), version(saveVersion), run(into) {}

  void Progress() {
    const auto readPair = [&] { return SavedRun::Named<int>{in.String(), in.Int32()}; };
    run.levels = List(NamedBytes, readPair);
    run.counts = List(NamedBytes, readPair);
    run.money = in.Int32();
    run.playTime = SaveSystem::ReachablePlayTime(in.Float());
    // Older saves end here.
    if (in.Remaining() < 2 * sizeof(std::int64_t)) return;
    run.earned = Total();
    run.cubesBroken = Total();
  }

  void Player() {
    SavedRun::Player player;
    player.position = SaveSystem::ReadVector3(in);
    player.yaw = in.Float();
    player.pitch = in.Float();
    player.placed = Believable.Contains(player.position) && std::isfinite(player.yaw) && std::isfinite(player.pitch);
    player.tool = static_cast<int>(Tool(in.Int32()));
    run.player = player;
  }

  void Walls() {
    run.walls = List(NamedBytes, [&] { return SavedRun::Wall{in.String(), Chunks()}; });
    std::size_t chunks = 0;
    for (const SavedRun::Wall& wall : *run.walls) chunks += wall.value.size();
    if (chunks > MostChunks) in.Fail();
  }

  void Debris() {
    std::vector<SavedRun::Cube>& cubes = run.cubes.emplace();
    Crowding crowding(DebrisPool::UsualScale, MostCubesInACell, MostCubesInABlock);
    for (std::size_t left = AtMost(SavedRun::MostCubes, in.Count(SavedRun::CubeBytes)); left > 0; --left) {
      const std::optional<SavedRun::Pose> pose = Pose();
      const std::uint8_t size = in.Byte();
      const std::uint8_t tierAndMotion = in.Byte();
      if (!pose || !crowding.Admit(pose->position)) continue;
      cubes.push_back({.pose = *pose,
                       .scale = size == 0 ? DebrisPool::UsualScale : size / SavedRun::ScaleUnitsPerMetre,
                       .tier = Tier(tierAndMotion & ~SavedRun::MovingBit),
                       .moving = (tierAndMotion & SavedRun::MovingBit) != 0});
    }
  }

  void Valuables() {
    using Treasure = SavedRun::Treasure;
    run.treasures = List(TreasureBytes, [&] {
      return Treasure{in.String(), in.String(), Treasure::State{in.Byte()}, Pose()};
    });
    if (run.treasures->size() > SavedRun::MostTreasures) in.Fail();
  }

  void Vacuum() {
    run.tank = List(1, [&] { return Tier(in.Byte()); });
  }

  void Rooms() {
    run.rooms = List(RoomBytes, [&] { return SavedRun::Room{in.Bool(), in.Bool()}; });
  }

  void Discovery() {
    run.notes = in.Strings();
    run.flags = in.Strings();
  }

  /// The achievements read their section themselves: here its two lists are only checked.
  void Achievements() {
    in.Strings();
    in.Strings();
  }

  void Tutorial() { run.tutorialStage = in.Int32(); }

  void Shop() {
    run.demand = List(NamedBytes, [&] { return SavedRun::Named<float>{in.String(), DemandWithin(in.Float())}; });
  }

 private:
  std::size_t AtMost(std::size_t most, std::size_t count) {
    if (count > most) in.Fail();
    return in.Failed() ? 0 : count;
  }

  template <class ReadOne>
  std::vector<std::invoke_result_t<ReadOne>> List(std::size_t leastBytes, ReadOne readOne) {
    std::vector<std::invoke_result_t<ReadOne>> list;
    for (std::size_t left = in.Count(leastBytes); left > 0 && !in.Failed(); --left) list.push_back(readOne());
    return list;
  }

  /// Leaves the run room to count on.
  std::int64_t Total() { return std::min(in.Int64(), std::numeric_limits<std::int64_t>::max() / 2); }

  std::vector<SavedRun::Chunk> Chunks() {
    return List(SavedRun::ChunkHeadBytes, [&] {
      return SavedRun::Chunk{{in.Int32(), in.Int32(), in.Int32()}, HitPoints()};
    });
  }

  std::vector<float> HitPoints() {
    const std::size_t count = in.Count(sizeof(float));
    if (count > SavedRun::CellsInChunk) in.Fail();
    std::vector<float> values(in.Failed() ? 0 : count);
    for (float& value : values) value = in.Float();
    return values;
  }

  std::optional<SavedRun::Pose> Pose() {
    constexpr float UnitTolerance = 1e-3f;
    const Vec3 position = SaveSystem::ReadVector3(in);
    const Quat rotation = SaveSystem::ReadQuaternion(in);
    const float norm = glm::dot(rotation, rotation);
    if (!Believable.Contains(position) || !std::isfinite(norm)) return std::nullopt;
    // A sound rotation keeps its every bit, so that the next save stores it unchanged.
    return SavedRun::Pose{position, std::abs(norm - 1) < UnitTolerance ? rotation : glm::normalize(rotation)};
  }

  int Tier(int saved) const { return version < FirstVersionWithTodaysTiers ? SaveState::OldMaterial(saved) : saved; }

  PunchRig::Tool Tool(int saved) const {
    using enum PunchRig::Tool;
    if (version < FirstVersionWithTodaysTools) return saved == 1 ? Vacuum : saved == 4 ? Dynamite : Hands;
    const auto tool = static_cast<PunchRig::Tool>(std::clamp(saved, static_cast<int>(Hands), static_cast<int>(C4)));
    return std::ranges::count(PunchRig::Order, tool) > 0 ? tool : Hands;
  }

  ByteReader& in;
  int version;
  SavedRun& run;
};

constexpr std::pair<std::string_view, void (Decoder::*)()> Sections[]{
    {SaveTag::Progress, &Decoder::Progress},
    {SaveTag::Player, &Decoder::Player},
    {SaveTag::Walls, &Decoder::Walls},
    {SaveTag::Debris, &Decoder::Debris},
    {SaveTag::Valuables, &Decoder::Valuables},
    {SaveTag::Vacuum, &Decoder::Vacuum},
    {SaveTag::Rooms, &Decoder::Rooms},
    {SaveTag::Discovery, &Decoder::Discovery},
    {SaveTag::Achievements, &Decoder::Achievements},
    {SaveTag::Tutorial, &Decoder::Tutorial},
    {SaveTag::Shop, &Decoder::Shop},
};

/// Where a buried treasure lies from the spot that its pocket was dug from, in the spot's own frame: the rock's grid
/// leaves the pocket up to a cell off the spot across the wall, up and into the rock, and a wide pocket a cell further
/// across and in. Other spots, of this world or of another, lie further off.
constexpr Vec3 PocketOffset{0.0625f, 0, 0.0625f};
constexpr float PocketReach = 0.1875f + 0.01f;

bool InPocketOf(const WallSpot& spot, Vec3 position) {
  const Vec3 offset = Inverse(spot.Rotation()) * (position - spot.World()) - PocketOffset;
  return glm::all(glm::lessThanEqual(glm::abs(offset), Vec3(PocketReach)));
}

/// The spots that a world may bury its finds at, by their titles.
class FindSpots {
 public:
  explicit FindSpots(const WorldDef& world) : world(world) {}

  const std::vector<WallSpot>& Of(const std::string& title) {
    const auto found = byTitle.find(title);
    return found != byTitle.end() ? found->second : byTitle[title] = ScatterSpots(world, title);
  }

 private:
  const WorldDef& world;
  std::map<std::string, std::vector<WallSpot>> byTitle;
};

/// Whether a treasure that still lies buried lies where the world would bury it.
std::optional<bool> BuriedInPlace(const SavedRun::Treasure& saved, const WorldDef& world, FindSpots& finds) {
  if (saved.state != SavedRun::Treasure::State::Buried || !saved.pose || saved.saveId.empty()) return std::nullopt;
  const auto inPocket = [&](const WallSpot& spot) { return InPocketOf(spot, saved.pose->position); };
  if (saved.saveId.front() == FindIdPrefix) return std::ranges::any_of(finds.Of(saved.title), inPocket);
  const std::string_view number = std::string_view(saved.saveId).substr(1);
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
  if (saved.saveId.front() != 'v' || error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return index < world.valuables.size() && inPocket(world.valuables[index].at);
}

/// A flip among the seed's digits names another world, which buries its treasures elsewhere. One treasure out of place
/// is a damaged pose, which costs only that one.
bool BuriedInTheWorld(const std::vector<SavedRun::Treasure>& treasures, const WorldDef& world) {
  FindSpots finds(world);
  int inPlace = 0;
  int elsewhere = 0;
  for (const SavedRun::Treasure& saved : treasures) {
    if (const std::optional<bool> placed = BuriedInPlace(saved, world, finds)) ++(*placed ? inPlace : elsewhere);
  }
  return elsewhere <= inPlace;
}

}  // namespace

int SaveState::OldMaterial(int tier) { return tier >= 0 && tier < std::ssize(OldTiers) ? OldTiers[tier] : tier; }

Result<SavedRun> SavedRun::Decode(const SaveSystem::Data& data) {
  const int version = data.header.version;
  SavedRun run{.oldRock = version < FirstVersionWithTodaysTiers, .listsFinds = version >= FirstVersionWithFinds};
  for (const auto& [tag, decode] : Sections) {
    std::optional<ByteReader> section = data.Section(tag);
    if (!section) continue;
    Decoder decoder(*section, version, run);
    (decoder.*decode)();
    if (section->Failed()) return Failure{fmt::format("the section \"{}\" is damaged", tag)};
  }
  const WorldDefPtr world = run.treasures ? Worlds::Find(data.header.worldId) : nullptr;
  if (world && !BuriedInTheWorld(*run.treasures, *world)) {
    return Failure{fmt::format("the buried treasures lie elsewhere than in the world \"{}\"", world->id)};
  }
  return run;
}
