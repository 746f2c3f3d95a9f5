// The half of `SaveState` that writes. `SavedRun` reads the same layouts.
#include <algorithm>
#include <mutex>

#include "game/progress/achievements.h"
#include "game/progress/progress.h"
#include "game/progress/tutorial.h"
#include "game/progress/wallet.h"
#include "game/run/discovery.h"
#include "game/run/game_session.h"
#include "game/run/stats.h"
#include "game/save/save_name_filter.h"
#include "game/save/save_state.h"
#include "game/save/saved_run.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "player/fists/punch_rig.h"
#include "player/player_controller.h"
#include "player/treasure/valuable.h"
#include "player/vacuum/vacuum.h"
#include "rock/debris/debris_cube.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"
#include "world/building/rooms.h"
#include "world/building/world_builder.h"

namespace {

// Position first, then rotation, the order in which the decoder's Pose takes them back.
void WritePose(ByteWriter& out, Vec3 position, Quat rotation) {
  SaveSystem::Write(out, position);
  SaveSystem::Write(out, rotation);
}

// Levels and counts go out with the row's key, not its place in the table, because a restore looks
// rows up by name: reordering a table is harmless, while renaming a key drops its value. The two
// 64-bit totals stay last, since the decoder takes a section with fewer than 16 bytes left after
// the play time for an older save and stops there.
void WriteProgress(ByteWriter& out) {
  out.Count(Progress::Upgrades.size());
  for (const Progress::Upgrade& upgrade : Progress::Upgrades) {
    out.String(upgrade.key);
    out.Int32(Progress::Level(upgrade.id));
  }
  out.Count(Progress::Items.size());
  for (const Progress::ShopItem& item : Progress::Items) {
    out.String(item.key);
    out.Int32(Progress::Count(item.id));
  }
  out.Int32(Wallet::Money());
  out.Float(GameSession::PlayTime);
  out.Int64(Stats::Earned);
  out.Int64(Stats::CubesBroken);
}

void WritePlayer(ByteWriter& out) {
  const auto* player = Scene::Find<PlayerController>();
  SaveSystem::Write(out, player ? player->Owner().Position() : Vec3(0));
  out.Float(player ? player->Yaw() : 0);
  out.Float(player ? player->Pitch() : 0);
  out.Int32(static_cast<int>(PunchRig::I ? PunchRig::I->Current() : PunchRig::Tool::Hands));
}

// One wall as a save needs it, held by value so that encoding on another thread doesn't touch the
// live wall. A restore finds the wall again by the name.
struct CopiedWall {
  std::string name;
  VoxelGrid grid;
  std::vector<IVec3> chunks;
};

std::vector<CopiedWall> CopyWalls() {
  std::vector<CopiedWall> walls;
  for (const VoxelWall* wall : VoxelWall::All)
    walls.push_back({wall->Owner().Name(), wall->Grid(), wall->ModifiedChunks()});
  return walls;
}

// The buffer is reused from chunk to chunk and still holds older values past `count`, so only the
// first `count` floats go out. The count stands before them because the decoder sizes its list by
// it, and fails the section when it exceeds CellsInChunk.
void WriteWalls(ByteWriter& out, const std::vector<CopiedWall>& walls) {
  std::array<float, SavedRun::CellsInChunk> chunkBuffer;
  out.Count(walls.size());
  for (const auto& [name, grid, chunks] : walls) {
    out.String(name);
    out.Count(chunks.size());
    for (const IVec3& chunk : chunks) {
      for (const int coordinate : {chunk.x, chunk.y, chunk.z}) out.Int32(coordinate);
      const int count = VoxelWall::ReadChunk(grid, chunk, chunkBuffer);
      out.Int32(count);
      out.Floats(std::span(chunkBuffer).first(count));
    }
  }
}

void WriteCube(ByteWriter& out, const CubePose& cube, bool moving) {
  WritePose(out, cube.position, cube.rotation);
  // The edge length shrinks to one byte in steps of 1 / ScaleUnitsPerMetre. A 0 is read back as
  // the usual scale, not as a cube without size.
  out.Byte(std::clamp(RoundToInt(cube.scale * SavedRun::ScaleUnitsPerMetre), 0, UINT8_MAX));
  // Tier and motion share a byte, so a tier must stay clear of MovingBit, which the decoder masks
  // off.
  out.Byte(moving ? cube.tier | SavedRun::MovingBit : cube.tier);
}

/// More than a read takes would cost the whole run, where leaving some out costs only those.
void WriteDebris(ByteWriter& out, std::span<const CubePose> moving, std::span<const CubePose> resting) {
  // Moving cubes go first and resting ones fill what is left. Were the limit 10, 4 moving and 8
  // resting cubes would give a count of 10: all 4 moving, 6 resting, and 2 left out.
  const std::size_t count = std::min(moving.size() + resting.size(), SavedRun::MostCubes);
  out.Count(count);
  for (const CubePose& cube : moving.first(std::min(moving.size(), count))) WriteCube(out, cube, true);
  for (const CubePose& cube : resting.first(count - std::min(moving.size(), count))) WriteCube(out, cube, false);
  if (const std::size_t left = moving.size() + resting.size() - count; left > 0) {
    Log::Warning("Save left out {} cubes past the {} that it holds", left, count);
  }
}

// The list also tells which treasures are gone: a restore destroys those that the world builds
// with a saveId but that aren't listed here.
void WriteValuables(ByteWriter& out) {
  using enum SavedRun::Treasure::State;
  const auto written = std::span(Valuable::All).first(std::min(Valuable::All.size(), SavedRun::MostTreasures));
  out.Count(written.size());
  for (const Valuable* treasure : written) {
    // One in flight counts as carried and comes back in the player's hands. Its place in the air
    // is not kept, so a zero position is written for it.
    const bool carried = treasure->Held() || treasure->InFlight();
    out.String(treasure->saveId);
    out.String(treasure->title);
    // Carried wins over buried. The pose of a buried one matters beyond its own place: the decoder
    // compares it with where the world buries its treasures, and refuses the save when more lie
    // elsewhere than in place.
    out.Byte(static_cast<std::uint8_t>(carried ? Carried : treasure->Buried() ? Buried : Loose));
    WritePose(out, carried ? Vec3(0) : treasure->Owner().Position(), carried ? Quat() : treasure->Owner().Rotation());
  }
}

// One byte for each stored cube's tier, and an empty list when there is no vacuum.
void WriteVacuum(ByteWriter& out) {
  const std::span<const int> tiers = Vacuum::I ? Vacuum::I->StoredTiers() : std::span<const int>();
  out.Count(tiers.size());
  for (const int tier : tiers) out.Byte(tier);
}

// Rooms carry no key: the place in the list is the id that a restore uses, so changing the order
// of the rooms would open the wrong ones in existing saves.
void WriteRooms(ByteWriter& out) {
  out.Count(Rooms::All().size());
  for (const Rooms::Room& room : Rooms::All()) {
    out.Bool(room.open);
    out.Bool(room.found);
  }
}

void WriteDiscovery(ByteWriter& out) {
  out.Strings(Discovery::NotesRead());
  out.Strings(Discovery::Flags());
}

void WriteTutorial(ByteWriter& out) { out.Int32(Tutorial::Stage()); }

// Demand has a section of its own, apart from the counts in Progress. A save without this section
// still decodes, with no demand to set.
void WriteShop(ByteWriter& out) {
  out.Count(Progress::Items.size());
  for (const Progress::ShopItem& item : Progress::Items) {
    out.String(item.key);
    out.Float(Progress::Demand(item.id));
  }
}

using Section = std::pair<std::string_view, void (*)(ByteWriter&)>;

// The sections that are written out at once, in two groups because the walls and the debris go
// between them in the body. A new one also needs an entry among the decoder's Sections, which
// finds it by its tag.
constexpr Section Before[]{{SaveTag::Progress, WriteProgress}, {SaveTag::Player, WritePlayer}};
constexpr Section After[]{
    {SaveTag::Valuables, WriteValuables},
    {SaveTag::Vacuum, WriteVacuum},
    {SaveTag::Rooms, WriteRooms},
    {SaveTag::Discovery, WriteDiscovery},
    {SaveTag::Achievements, Achievements::Write},
    {SaveTag::Tutorial, WriteTutorial},
    {SaveTag::Shop, WriteShop},
};

// Runs on the main thread, as the writers read live game state. Each section gets a fresh writer,
// whose bytes are then moved out.
std::vector<std::pair<std::string_view, std::string>> Written(std::span<const Section> sections) {
  std::vector<std::pair<std::string_view, std::string>> written;
  for (const auto& [tag, write] : sections) {
    ByteWriter out;
    write(out);
    written.emplace_back(tag, std::move(out).Take());
  }
  return written;
}

}  // namespace

// Needs a built world: its id is what a later Apply looks up before anything is restored.
SaveSystem::Header SaveState::MakeHeader() {
  SaveSystem::Header header{
      .worldId = WorldBuilder::I->Current()->id,
      .playTime = GameSession::PlayTime,
      .money = Wallet::Money(),
      .roomsFound = static_cast<int>(std::ranges::count_if(Rooms::All(), &Rooms::Room::found)),
      .roomsTotal = static_cast<int>(Rooms::All().size()),
      .notesRead = static_cast<int>(Discovery::NotesRead().size()),
      .name = SaveNameFilter::ForStore(GameSession::SaveName()),
  };
  header.SetSavedNow();
  return header;
}

namespace {

/// The resting cubes' copy of the last save, kept for the next: filling fresh pages would take it most of its time.
std::mutex spareLock;
// Guarded by spareLock, since a copy may be destroyed on a background thread. Only its capacity is
// of use; the cubes in it are stale.
std::vector<CubePose> spareCubes;

}  // namespace

// Filled by Take on the main thread and only read afterwards, which lets Encode run on any thread
// without a lock.
struct SaveState::Copy {
  Copy() {
    const std::scoped_lock lock(spareLock);
    resting = std::move(spareCubes);
    // Drops the old cubes but keeps the memory. A second copy made while the first is still alive
    // finds no spare and allocates its own.
    resting.clear();
  }
  Copy(const Copy&) = delete;
  Copy& operator=(const Copy&) = delete;
  /// Wherever the last reader of it lets go.
  ~Copy() {
    const std::scoped_lock lock(spareLock);
    // When two copies overlapped, the larger buffer stays and the other is freed.
    if (resting.capacity() > spareCubes.capacity()) spareCubes = std::move(resting);
  }

  std::vector<std::pair<std::string_view, std::string>> before;
  std::vector<CopiedWall> walls;
  std::vector<CubePose> moving;
  std::vector<CubePose> resting;
  std::vector<std::pair<std::string_view, std::string>> after;
};

// Everything is taken in one call on the main thread, so that the sections agree with each other:
// a treasure or cube can't change between them.
std::shared_ptr<const SaveState::Copy> SaveState::Take() {
  auto copy = std::make_shared<Copy>();
  copy->before = Written(Before);
  copy->walls = CopyWalls();
  if (DebrisPool::I) DebrisPool::I->CopyCubes(copy->moving, copy->resting);
  copy->after = Written(After);
  return copy;
}

std::string SaveState::Encode(const Copy& copy) {
  // Enough for the rock and the cubes. Growing into megabytes step by step would cost more than all the writing.
  constexpr std::size_t WholeChunk = SavedRun::ChunkHeadBytes + SavedRun::CellsInChunk * sizeof(float);
  // Counts each chunk as full, so the rock and the cubes fit even if some chunks hold fewer cells.
  // The small sections are not counted.
  std::size_t bulk = (copy.moving.size() + copy.resting.size()) * SavedRun::CubeBytes;
  for (const CopiedWall& wall : copy.walls) bulk += wall.chunks.size() * WholeChunk;
  SaveSystem::Writer writer(bulk);
  // These sections are already bytes and only need their tag and frame.
  const auto raw = [&](const auto& sections) {
    for (const auto& section : sections) {
      writer.Section(section.first, [&](ByteWriter& out) { out.Raw(section.second); });
    }
  };
  raw(copy.before);
  writer.Section(SaveTag::Walls, [&](ByteWriter& out) { WriteWalls(out, copy.walls); });
  writer.Section(SaveTag::Debris, [&](ByteWriter& out) { WriteDebris(out, copy.moving, copy.resting); });
  raw(copy.after);
  return std::move(writer).ToArray();
}

// Does the encoding on the calling thread too; the copy lives until Encode has returned.
std::string SaveState::Snapshot() { return Encode(*Take()); }
