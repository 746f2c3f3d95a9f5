/*
 * Turns events and totals of the run into achievements. Game events reach the On functions,
 * through the subscriptions made in Hook or by direct calls, while Tick compares running totals
 * with their goals. Everything granted passes through Unlock, which records it for the save and
 * hands it to SteamManager. Conditions are tested afresh each time instead of being remembered as
 * done, so granting twice must do no harm here.
 */
#include "game/progress/achievements.h"

#include <algorithm>
#include <limits>
#include <set>

#include "game/progress/progress.h"
#include "game/progress/steam_manager.h"
#include "game/run/discovery.h"
#include "game/run/game_session.h"
#include "game/run/stats.h"
#include "platform/core/time.h"
#include "platform/system/bytes.h"
#include "rock/walls/rock_layers.h"
#include "world/building/rooms.h"
#include "world/building/world_builder.h"

namespace Achievements {
namespace {

constexpr int CubesGoal = 10'000;
constexpr int MoneyGoal1 = 10'000;
constexpr int MoneyGoal2 = 100'000;
constexpr float FastEscapeSeconds = 7200;
constexpr int ArmsFullCount = 5;
constexpr std::array Collection{TreasureTitle::GoldBar, TreasureTitle::Crown, TreasureTitle::PocketWatch};
/// The ids of the notes that lead to the door begin with this.
constexpr char TrailNotePrefix = 'n';
constexpr double StatsInterval = 2;

// The transparent comparison lets a string_view be looked up without making a string.
std::set<std::string, std::less<>> earned;
std::set<std::string, std::less<>> treasureKinds;
double nextStats = 0;

void CheckRooms() {
  // all_of is true for an empty list, so without the first test a world with no rooms would earn
  // this.
  if (!Rooms::All().empty() && std::ranges::all_of(Rooms::All(), &Rooms::Room::found)) Unlock(AllRooms);
}

void CheckNotes() {
  if (!GameSession::Playing()) return;
  const std::vector<NoteDef>& notes = WorldBuilder::I->Current()->notes;
  const auto missed = [](const NoteDef& note) {
    return note.id.starts_with(TrailNotePrefix) && !Discovery::HasRead(note.id);
  };
  if (!notes.empty() && std::ranges::none_of(notes, missed)) Unlock(AllNotes);
}

void Report(std::string_view stat, std::int64_t total) {
  // Clamped before the cast, so a total of 3,000,000,000 is reported as 2,147,483,647 and not as a
  // negative number.
  SteamManager::RaiseStat(stat, static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max())));
}

// The events pass what was found, which the public handlers do not take.
void RoomFound(const Rooms::Room&) { OnRoomFound(); }
void NoteRead(const NoteDef&) { OnNoteRead(); }

}  // namespace

void OnRockBroken(int tier) {
  if (!GameSession::Playing()) return;
  Unlock(FirstCrack);
  if (tier >= RockLayers::Brick) Unlock(OldBrick);
  // These are thresholds, so a tier above Granite earns it too, while Obsidian needs its exact
  // tier.
  if (tier >= RockLayers::Granite) Unlock(Granite);
  if (tier == RockLayers::Obsidian) Unlock(Obsidian);
}

void OnSteelHit() { Unlock(EndOfTheWorld); }
void OnDynamite() { Unlock(FireInTheHole); }

void OnCarried(int count) {
  if (count >= ArmsFullCount) Unlock(ArmsFull);
}

void OnTreasureShredded(std::string_view title) {
  Unlock(FirstTreasure);
  // Recorded before the check so that this title counts. A second crown changes nothing, and
  // titles outside the collection are kept but not asked for.
  treasureKinds.emplace(title);
  const auto shredded = [](std::string_view kind) { return treasureKinds.contains(kind); };
  if (std::ranges::all_of(Collection, shredded)) Unlock(AllTreasureKinds);
}

void OnEscape() {
  Unlock(Escape);
  if (GameSession::PlayTime <= FastEscapeSeconds) Unlock(FastEscape);
}

void OnRoomFound() {
  Unlock(NotAlone);
  // The room must already be marked as found by now, or the last one would not count.
  CheckRooms();
}

void OnNoteRead() {
  Unlock(DearDiary);
  CheckNotes();
}

void OnProgress() {
  if (!GameSession::Playing()) return;
  if (Progress::Level(UpgradeId::VacuumCapacity) > 0) Unlock(BiggerTank);
  if (Progress::IsMax(UpgradeId::VacuumCapacity)) Unlock(SuctionCannon);
  if (std::ranges::all_of(Progress::Upgrades, Progress::IsMax, &Progress::Upgrade::id)) Unlock(Maxed);
}

void Unlock(std::string_view apiName) {
  earned.emplace(apiName);
  // Passed on even if already earned, which Read needs to report a loaded run's achievements
  // again.
  SteamManager::Unlock(apiName);
}

bool IsEarned(std::string_view apiName) { return earned.contains(apiName); }

// Covers what can be read from the state. Single events, such as a dynamite blast, come back only
// through the saved list.
void Evaluate() {
  if (!GameSession::Playing()) return;
  OnProgress();
  CheckRooms();
  CheckNotes();
  Tick(true);
}

void Tick(bool now) {
  if (!now && Time::UnscaledNow() < nextStats) return;
  // Counted from now, so a long gap between calls leads to one report and not a burst.
  nextStats = Time::UnscaledNow() + StatsInterval;
  if (Stats::CubesBroken >= CubesGoal) Unlock(Cubes10k);
  if (Stats::Earned >= MoneyGoal1) Unlock(Money10k);
  if (Stats::Earned >= MoneyGoal2) Unlock(Money100k);
  Report(CubesStat, Stats::CubesBroken);
  Report(MoneyStat, Stats::Earned);
}

void Write(ByteWriter& writer) {
  // Read takes the two lists in this same order; both are plain strings, so a swap would go
  // unnoticed.
  writer.Strings(earned);
  writer.Strings(treasureKinds);
}

void Read(ByteReader& reader) {
  ResetForNewGame();
  for (const std::string& id : reader.Strings()) Unlock(id);
  // Inserted directly, because OnTreasureShredded would grant achievements as well.
  for (const std::string& title : reader.Strings()) treasureKinds.insert(title);
  Evaluate();
}

void ResetForNewGame() {
  earned.clear();
  treasureKinds.clear();
}

void ResetStatics() {
  ResetForNewGame();
  // Zero lets the next Tick report without waiting. A new game leaves this timer running.
  nextStats = 0;
}

// Resetting does not undo these subscriptions, so this belongs to startup and not to each run.
void Hook() {
  Rooms::Found.Subscribe(RoomFound);
  Discovery::NoteRead.Subscribe(NoteRead);
  Progress::Changed.Subscribe(OnProgress);
}

}  // namespace Achievements
