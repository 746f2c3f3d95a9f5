#include "game/save/save_system.h"

#include <utility>

#include "game/run/game_session.h"
#include "game/save/save_migration.h"
#include "game/save/save_state.h"
#include "game/save/slot_file.h"
#include "platform/core/time.h"
#include "platform/system/application.h"
#include "platform/system/tasks.h"

namespace SaveSystem {
namespace {

/// The folder for which older saves have been looked for.
std::filesystem::path moved;
Task pending;
float lastSnapshotMs = 0;
int lastBodyBytes = 0;

SlotFile SlotAt(int slot) { return {Folder(), slot}; }

}  // namespace

Event<> Saved;

std::filesystem::path Folder() {
  std::filesystem::path folder = Application::DataFolder() / "saves";
  if (std::exchange(moved, folder) != folder) MoveOldSaves(folder);
  return folder;
}

std::filesystem::path FileOf(int slot) { return SlotAt(slot).Path(); }
std::optional<Header> Peek(int slot) { return SlotAt(slot).Peek(); }
bool Exists(int slot) { return Peek(slot).has_value(); }

std::optional<Data> Read(int slot) {
  pending.Wait();
  return SlotAt(slot).Read();
}

bool Save(int slot, bool wait) {
  if (!GameSession::Playing() || slot < 0) return false;

  const double began = Time::Real();
  const Header header = SaveState::MakeHeader();
  std::string body = SaveState::Snapshot();
  const SlotFile file = SlotAt(slot);
  lastSnapshotMs = static_cast<float>((Time::Real() - began) * 1000);
  lastBodyBytes = static_cast<int>(body.size());

  bool succeeded = true;
  if (wait) {
    pending.Wait();
    succeeded = file.Write(header, body);
  } else {
    pending = Task::Run([file, header, body = std::move(body), earlier = pending] {
      earlier.Wait();
      file.Write(header, body);
    });
  }
  Saved.Raise();
  return succeeded;
}

void Delete(int slot) {
  pending.Wait();
  SlotAt(slot).Delete();
}

bool Writing() { return !pending.Done(); }
float LastSnapshotMs() { return lastSnapshotMs; }
int LastBodyBytes() { return lastBodyBytes; }

}  // namespace SaveSystem
