// The half of `SaveState` that applies a save.
#include <map>

#include "game/progress/achievements.h"
#include "game/progress/progress.h"
#include "game/progress/tutorial.h"
#include "game/progress/wallet.h"
#include "game/run/discovery.h"
#include "game/run/game_session.h"
#include "game/run/stats.h"
#include "game/save/crowding.h"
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
#include "world/building/scatter.h"
#include "world/building/treasures.h"
#include "world/building/world_builder.h"
#include "world/definition/worlds.h"
#include "world/dressing/exit_door.h"

namespace {

using TreasureState = SavedRun::Treasure::State;

/// Keeps the feet out of the ground.
const Vec3 PlayerLift{0, 0.05f, 0};
/// Loose treasures in a cell of this size, in metres: more than a player could heap up there.
constexpr float TreasureCell = 0.25f;
constexpr int MostTreasuresInACell = 16;
constexpr int MostTreasuresInABlock = 32;

/// Counts each treasure where it will be: a loose one where it lies, a carried one where the player holds it, or lets
/// it fall when the arms are full.
struct TreasureRoom {
  bool Admit(const SavedRun::Treasure& saved, Vec3 place) {
    return crowding.Admit(saved.state == TreasureState::Carried ? hands : place);
  }

  Vec3 hands;
  Crowding crowding{TreasureCell, MostTreasuresInACell, MostTreasuresInABlock};
};

/// Skips the names that the table no longer has.
void SetByName(const auto& table, const auto& saved, auto set) {
  for (const auto& [name, value] : saved) {
    for (const auto& row : table) {
      if (row.key == name) set(row.id, value);
    }
  }
}

void RestoreProgress(const SavedRun& run) {
  SetByName(Progress::Upgrades, run.levels, Progress::SetLevel);
  SetByName(Progress::Items, run.counts, Progress::SetCount);
  SetByName(Progress::Items, run.demand, Progress::SetDemand);
  Wallet::Set(run.money);
  GameSession::PlayTime = run.playTime;
  Stats::Earned = run.earned;
  Stats::CubesBroken = run.cubesBroken;
}

void RestoreWalls(const SavedRun& run) {
  if (!run.walls) return;
  std::map<std::string_view, VoxelWall*> byName;
  for (VoxelWall* wall : VoxelWall::All) byName[wall->Owner().Name()] = wall;
  for (const auto& [name, chunks] : *run.walls) {
    if (!byName.contains(name)) continue;
    VoxelWall& wall = *byName[name];
    const IVec3 across = (wall.Size() + VoxelWall::ChunkSize - 1) / VoxelWall::ChunkSize;
    for (const SavedRun::Chunk& chunk : chunks) {
      // One outside would be kept, and saved again and again, although it holds no cell.
      if (glm::any(glm::lessThan(chunk.at, IVec3(0))) || glm::any(glm::greaterThanEqual(chunk.at, across))) continue;
      wall.WriteChunk(chunk.at, chunk.hitPoints, run.oldRock);
    }
  }
  WorldBuilder::I->ClearDoorFront();
}

void RestoreRooms(const std::vector<SavedRun::Room>& rooms) {
  for (int id = 0; id < std::ssize(rooms); ++id) Rooms::Restore(id, rooms[id].open, rooms[id].found);
}

/// No more bodies than the pool keeps moving: past its budget, cubes are laid to rest where they are, as it lays them.
void RestoreDebris(DebrisPool& pool, const std::vector<SavedRun::Cube>& cubes) {
  pool.Clear();
  pool.BeginBulk();
  int bodies = 0;
  for (const auto& [pose, scale, tier, moving] : cubes) {
    if (moving && bodies < pool.physicsBudget) {
      pool.AddMoving(pose.position, pose.rotation, scale, tier);
      ++bodies;
    } else {
      pool.AddRest(pose.position, pose.rotation, scale, tier);
    }
  }
  pool.EndBulk();
}

/// One that the world's build does not make. Without a usable pose it turns up in the cell, unless that is crowded.
void RestoreStray(const SavedRun::Treasure& saved, TreasureRoom& room) {
  const Treasures::Kind* kind = Treasures::I ? Treasures::I->Find(saved.title) : nullptr;
  if (!kind) return;
  const SavedRun::Pose pose = saved.pose.value_or(SavedRun::Pose{GameSession::StartPosition});
  if (!room.Admit(saved, pose.position)) return;
  Valuable* treasure = Treasures::PlaceLoose(*kind, pose.position, pose.rotation);
  if (saved.state == TreasureState::Carried) treasure->RestoreCarried();
}

/// Where the spot or the arms are full, it stays where the world put it.
void RestoreBuilt(Valuable& treasure, const SavedRun::Treasure& saved, TreasureRoom& room) {
  if (saved.state == TreasureState::Carried && room.Admit(saved, {})) treasure.RestoreCarried();
  if (saved.state == TreasureState::Loose && saved.pose && room.Admit(saved, saved.pose->position)) {
    treasure.RestoreLoose(saved.pose->position, saved.pose->rotation);
  }
}

void RestoreTreasures(const SavedRun& run) {
  if (!run.treasures) return;
  std::map<std::string, Valuable*> unlisted;
  for (Valuable* treasure : Valuable::All) {
    if (!treasure->saveId.empty()) unlisted[treasure->saveId] = treasure;
  }
  const auto built = unlisted;
  TreasureRoom room{run.player && run.player->placed ? run.player->position : GameSession::StartPosition};
  for (const SavedRun::Treasure& saved : *run.treasures) {
    if (saved.saveId.empty()) RestoreStray(saved, room);
    if (built.contains(saved.saveId)) RestoreBuilt(*built.at(saved.saveId), saved, room);
    unlisted.erase(saved.saveId);
  }
  for (const auto& [saveId, treasure] : unlisted) {
    if (run.listsFinds || !saveId.starts_with(FindIdPrefix)) treasure->Owner().Destroy();
  }
}

void RestoreAchievements(std::optional<ByteReader> section) {
  if (section) {
    Achievements::Read(*section);
  } else {
    Achievements::Evaluate();
  }
}

void RestorePlayer(const SavedRun::Player& saved) {
  if (auto* player = Scene::Find<PlayerController>()) {
    if (saved.placed) {
      player->Teleport(saved.position + PlayerLift, saved.yaw, saved.pitch);
    } else {
      player->Teleport(GameSession::StartPosition, 0, 0);
    }
  }
  if (PunchRig::I) PunchRig::I->Equip(static_cast<PunchRig::Tool>(saved.tool));
}

}  // namespace

bool SaveState::Apply(const SaveSystem::Data& data) {
  const WorldDefPtr world = Worlds::Find(data.header.worldId);
  if (!world) {
    Log::Error("Save is for an unknown world: {}", data.header.worldId);
    return false;
  }
  // A save that a read has checked comes decoded.
  std::optional<SavedRun> decodedHere;
  if (!data.run) {
    Result<SavedRun> decoded = SavedRun::Decode(data);
    if (!decoded) return false;
    decodedHere = std::move(*decoded);
  }
  const SavedRun& run = data.run ? *data.run : *decodedHere;

  RestoreProgress(run);
  WorldBuilder::I->Build(world, [&] { RestoreWalls(run); });
  RestoreRooms(run.rooms);
  if (DebrisPool::I && run.cubes) RestoreDebris(*DebrisPool::I, *run.cubes);
  RestoreTreasures(run);
  if (Vacuum::I) Vacuum::I->StoredTiers() = run.tank;
  Discovery::Restore(run.notes, run.flags);

  // These go by what is restored above: the achievements by all of it, the door by the flags, and the tool in hand by
  // the supplies and the carried treasures.
  RestoreAchievements(data.Section(SaveTag::Achievements));
  Tutorial::Restore(run.tutorialStage.value_or(Tutorial::Finished));
  for (ExitDoor* door : Scene::FindAll<ExitDoor>()) door->RestoreState();
  if (run.player) RestorePlayer(*run.player);
  Progress::Apply();
  return true;
}
