/*
 * Starts, continues and leaves runs, and tracks which save slot the current run belongs to. A run
 * can begin in place only in a loaded game scene with no world yet; otherwise the wish is stored
 * as a request, the scene is reloaded, and OnSceneStart carries it out. Both ways of starting
 * reset the state of the run first and end in Begin, which claims the slot and announces the
 * start. Saves that fail to restore are remembered by slot and save time.
 */
#include "game/run/game_session.h"

#include <array>
#include <cstdint>
#include <utility>

#include "game/progress/achievements.h"
#include "game/progress/progress.h"
#include "game/progress/tutorial.h"
#include "game/progress/wallet.h"
#include "game/run/discovery.h"
#include "game/run/scene_fader.h"
#include "game/run/stats.h"
#include "game/save/save_state.h"
#include "game/save/save_system.h"
#include "platform/scene/scene.h"
#include "platform/system/application.h"
#include "platform/system/preferences.h"
#include "player/player_controller.h"
#include "player/treasure/placer.h"
#include "player/vacuum/vacuum.h"
#include "rock/debris/debris_pool.h"
#include "ui/screens/ending_screen.h"
#include "ui/screens/map_screen.h"
#include "ui/screens/note_reader.h"
#include "ui/screens/safe_dial.h"
#include "world/building/rooms.h"
#include "world/building/world_builder.h"
#include "world/definition/world_gen.h"
#include "world/definition/worlds.h"

namespace GameSession {

Event<> Started;

namespace {

enum class After { Menu, New, Continue };

/// What to do once the game scene has loaded.
struct Request {
  After after = After::Menu;
  int slot = NoSlot;
  int world = GeneratedWorld;
  std::string name;
};

int currentSlot = NoSlot;
std::string saveName;
Request request;
/// Per slot, the save time of the save in it that could not be continued.
std::array<std::optional<std::int64_t>, SaveSystem::Slots> unreadable;
std::optional<int> untoldUnreadable;

bool InGameScene() { return Scene::ActiveName() == SceneFader::GameScene && WorldBuilder::I; }
// A world that is already built is not replaced in place; the caller reloads the scene instead.
bool CanStartHere() { return InGameScene() && !Playing(); }

/// Gives up the slot at once, so that nothing is saved into it during the fade.
void Reload(std::string_view scene, Request next) {
  request = std::move(next);
  currentSlot = NoSlot;
  SceneFader::Load(scene);
}

void CloseScreens() {
  if (EndingScreen::Open()) EndingScreen::Close();
  if (NoteReader::Open()) NoteReader::Close();
  if (SafeDial::Open()) SafeDial::Close();
  if (MapScreen::Open()) MapScreen::Close();
}

void ResetAll() {
  Progress::ResetAll();
  Wallet::Set(0);
  Discovery::Clear();
  Stats::Clear();
  Achievements::ResetForNewGame();
  Tutorial::Restart();
  CloseScreens();
  Rooms::Clear();
  if (DebrisPool::I) DebrisPool::I->Clear();
  if (Vacuum::I) Vacuum::I->StoredTiers().clear();
  if (Placer::I) Placer::I->Clear();
  PlayTime = 0;
}

void Begin(int slot, std::string name) {
  // The slot and name are set before the event, so subscribers to Started already see those of the
  // new run.
  UseSlot(slot, std::move(name));
  Started.Raise();
  PlayerController::RelockCursor();
}

/// Until the slot holds another save, the title offers it no more.
bool FailToRestore(int slot) {
  const std::optional<SaveSystem::Header> header = SaveSystem::Peek(slot);
  if (header && slot >= 0 && slot < SaveSystem::Slots) {
    // Remembering the save time ties the verdict to this save and not to the slot, so a later save
    // there with another time is offered again.
    unreadable[slot] = header->savedTicks;
    untoldUnreadable = slot;
  }
  return false;
}

bool Restore(int slot) {
  const std::optional<SaveSystem::Data> data = SaveSystem::Read(slot);
  if (!data) return FailToRestore(slot);
  // The reset waits until the data has been read, so an unreadable slot leaves the state as it
  // was. If applying fails after this point, the old state is already gone.
  ResetAll();
  if (!SaveState::Apply(*data)) return FailToRestore(slot);
  Begin(slot, data->header.name);
  return true;
}

}  // namespace

bool Playing() { return WorldBuilder::I && WorldBuilder::I->Current(); }
int Slot() { return currentSlot; }
const std::string& SaveName() { return saveName; }

void NewGame(int slot, int world, std::string name) {
  if (!CanStartHere()) return Reload(SceneFader::GameScene, {After::New, slot, world, std::move(name)});

  ResetAll();
  // A negative index asks for a generated world with a fresh seed; others pick a listed world.
  const WorldDefPtr def = world < 0 ? WorldGen::Make(WorldGen::NewSeed()) : Worlds::Get(world);
  WorldBuilder::I->Build(def);
  if (auto* player = Scene::Find<PlayerController>()) player->Teleport(StartPosition, 0, 0);
  // ResetAll set the levels to zero without telling anyone. This pushes them into the fists, rock
  // and vacuum, and lets subscribers refresh.
  Progress::NotifyChanged();
  Preferences::SetString(LastWorldKey, def->id);
  Begin(slot, std::move(name));
  SaveSystem::Save(slot, false);
  NoteReader::ShowIntro();
}

bool Continue(int slot) {
  // Without a header the slot can still reach Restore when a run could start here, and fails
  // there; elsewhere the result is false with no reload.
  const std::optional<SaveSystem::Header> header = SaveSystem::Peek(slot);
  if (header && !header->Playable()) return false;
  if (CanStartHere()) return Restore(slot);
  if (header) Reload(SceneFader::GameScene, {After::Continue, slot});
  // After a reload this true means only that loading has begun. Whether the save can be restored
  // shows later, in OnSceneStart.
  return header.has_value();
}

bool OnSceneStart() {
  // Taking the request leaves an empty one behind, so a later scene start does not repeat it. It
  // also comes before the calls below, which may store a new request of their own.
  const Request taken = std::exchange(request, {});
  if (taken.after == After::Continue) return Continue(taken.slot);
  if (taken.after == After::New) NewGame(taken.slot, taken.world, taken.name);
  return taken.after == After::New;
}

bool Unreadable(int slot) {
  // The range check comes first because the slot indexes the array.
  if (slot < 0 || slot >= SaveSystem::Slots || !unreadable[slot]) return false;
  const std::optional<SaveSystem::Header> header = SaveSystem::Peek(slot);
  return header && header->savedTicks == unreadable[slot];
}

std::optional<int> TakeUnreadable() { return std::exchange(untoldUnreadable, std::nullopt); }

void UseSlot(int slot, std::optional<std::string> name) {
  currentSlot = slot;
  // No name keeps the current one, while an empty string replaces it.
  if (name) saveName = std::move(*name);
}

void ExitToMenu() {
  // Must precede LeaveToMenu, whose reload gives up the slot that this save needs.
  SaveSystem::Save(currentSlot, true);
  LeaveToMenu();
}

void LeaveToMenu() { Reload(SceneFader::MenuScene, {}); }

void Quit() {
  SaveSystem::Save(currentSlot, true);
  Application::Quit();
}

void QuitWithoutSaving() {
  // Quit passes the current slot on to the save, so clearing it first detaches the run from its
  // slot.
  currentSlot = NoSlot;
  Quit();
}

void ResetStatics() {
  UseSlot(NoSlot, "");
  PlayTime = 0;
  request = {};
  unreadable = {};
  untoldUnreadable.reset();
  Started.Clear();
}

}  // namespace GameSession
