// The half of `SaveState` that writes. `SavedRun` reads the same layouts.
#include <algorithm>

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
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"
#include "world/building/rooms.h"
#include "world/building/world_builder.h"

namespace {

void WritePose(ByteWriter& out, Vec3 position, Quat rotation) {
  SaveSystem::Write(out, position);
  SaveSystem::Write(out, rotation);
}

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

void WriteWalls(ByteWriter& out) {
  std::array<float, SavedRun::CellsInChunk> chunkBuffer;
  out.Count(VoxelWall::All.size());
  for (const VoxelWall* wall : VoxelWall::All) {
    out.String(wall->Owner().Name());
    out.Count(wall->ModifiedChunks().size());
    for (const IVec3& chunk : wall->ModifiedChunks()) {
      for (const int coordinate : {chunk.x, chunk.y, chunk.z}) out.Int32(coordinate);
      const int count = wall->ReadChunk(chunk, chunkBuffer);
      out.Int32(count);
      out.Floats(std::span(chunkBuffer).first(count));
    }
  }
}

void WriteDebris(ByteWriter& out) {
  const std::size_t countAt = out.Size();
  std::size_t count = 0;
  std::size_t left = 0;
  out.Count(count);
  if (!DebrisPool::I) return;
  // More than a read takes would cost the whole run, where leaving some out costs only those.
  DebrisPool::I->ForEachCube([&](Vec3 position, Quat rotation, float scale, int tier, bool moving) {
    if (count == SavedRun::MostCubes) {
      ++left;
      return;
    }
    WritePose(out, position, rotation);
    out.Byte(std::clamp(RoundToInt(scale * SavedRun::ScaleUnitsPerMetre), 0, UINT8_MAX));
    out.Byte(moving ? tier | SavedRun::MovingBit : tier);
    ++count;
  });
  out.PatchCount(countAt, count);
  if (left > 0) Log::Warning("Save left out {} cubes past the {} that it holds", left, count);
}

void WriteValuables(ByteWriter& out) {
  using enum SavedRun::Treasure::State;
  const auto written = std::span(Valuable::All).first(std::min(Valuable::All.size(), SavedRun::MostTreasures));
  out.Count(written.size());
  for (const Valuable* treasure : written) {
    const bool carried = treasure->Held() || treasure->InFlight();
    out.String(treasure->saveId);
    out.String(treasure->title);
    out.Byte(static_cast<std::uint8_t>(carried ? Carried : treasure->Buried() ? Buried : Loose));
    WritePose(out, carried ? Vec3(0) : treasure->Owner().Position(), carried ? Quat() : treasure->Owner().Rotation());
  }
}

void WriteVacuum(ByteWriter& out) {
  const std::span<const int> tiers = Vacuum::I ? Vacuum::I->StoredTiers() : std::span<const int>();
  out.Count(tiers.size());
  for (const int tier : tiers) out.Byte(tier);
}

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

void WriteShop(ByteWriter& out) {
  out.Count(Progress::Items.size());
  for (const Progress::ShopItem& item : Progress::Items) {
    out.String(item.key);
    out.Float(Progress::Demand(item.id));
  }
}

/// Enough for the rock and the cubes. Growing into megabytes step by step would cost more than all the writing.
std::size_t BulkSize() {
  constexpr std::size_t WholeChunk = SavedRun::ChunkHeadBytes + SavedRun::CellsInChunk * sizeof(float);
  std::size_t size = 0;
  for (const VoxelWall* wall : VoxelWall::All) size += wall->ModifiedChunks().size() * WholeChunk;
  if (DebrisPool::I) size += (DebrisPool::I->PhysicsCount() + DebrisPool::I->RestCount()) * SavedRun::CubeBytes;
  return size;
}

}  // namespace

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

std::string SaveState::Snapshot() {
  SaveSystem::Writer writer(BulkSize());
  writer.Section(SaveTag::Progress, WriteProgress);
  writer.Section(SaveTag::Player, WritePlayer);
  writer.Section(SaveTag::Walls, WriteWalls);
  writer.Section(SaveTag::Debris, WriteDebris);
  writer.Section(SaveTag::Valuables, WriteValuables);
  writer.Section(SaveTag::Vacuum, WriteVacuum);
  writer.Section(SaveTag::Rooms, WriteRooms);
  writer.Section(SaveTag::Discovery, WriteDiscovery);
  writer.Section(SaveTag::Achievements, Achievements::Write);
  writer.Section(SaveTag::Tutorial, WriteTutorial);
  writer.Section(SaveTag::Shop, WriteShop);
  return std::move(writer).ToArray();
}
