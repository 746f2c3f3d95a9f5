/*
 * Takes saves on the main thread and writes them to slot files, at once or in the background. A
 * save first copies the run and makes its header, then encodes the body and hands both to a
 * SlotFile. Background writes form a chain through `pending`, each waiting for the one before, so
 * files are written in the order asked for. Reading and deleting wait for that chain. The outcome
 * of a write reaches the main thread through atomics, from which an untold failure can be taken
 * once.
 */
#include "game/save/save_system.h"

#include <atomic>
#include <cerrno>
#include <system_error>
#include <utility>

#include "game/run/game_session.h"
#include "game/save/save_migration.h"
#include "game/save/save_state.h"
#include "game/save/slot_file.h"
#include "platform/core/time.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "platform/system/tasks.h"

namespace SaveSystem {
namespace {

/// The folder for which older saves have been looked for.
std::filesystem::path moved;
// The newest background write. As each one waits for its predecessor, waiting for this one waits
// for them all.
Task pending;
// Written by the writes, wherever they run, one at a time.
std::atomic<Trouble> lastTrouble = Trouble::None;
// Set by the first unasked failure and cleared by a success, so that a row of failed autosaves is
// reported once.
std::atomic<bool> failureTold = false;
std::atomic<bool> failureUntold = false;
float lastSnapshotMs = 0;
std::atomic<int> lastBodyBytes = 0;

SlotFile SlotAt(int slot) { return {Folder(), slot}; }

// Casts the system's error number to std::errc. EDQUOT has no name there, so the default case
// compares it directly.
Trouble TroubleOf(const Failure& failure) {
  switch (static_cast<std::errc>(failure.error)) {
    case std::errc::read_only_file_system:
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted: return Trouble::ReadOnly;
    case std::errc::is_a_directory:
    case std::errc::not_a_directory: return Trouble::InTheWay;
    case std::errc::no_space_on_device:
    case std::errc::file_too_large: return Trouble::Full;
    default: return failure.error == EDQUOT ? Trouble::Full : Trouble::Unknown;
  }
}

bool Write(const SlotFile& file, const Header& header, std::string_view body, bool asked) {
  const Result<> written = file.Write(header, body);
  lastTrouble = written ? Trouble::None : TroubleOf(written.Why());
  if (written) failureTold = failureUntold = false;
  // With unasked saves that fail, fail, succeed and fail, the first and the fourth are marked as
  // untold. The trouble is stored before the mark, so whoever takes the mark finds a reason.
  if (!written && !asked && !failureTold.exchange(true)) failureUntold = true;
  return static_cast<bool>(written);
}

}  // namespace

Event<> Saved;

std::filesystem::path Folder() {
  std::filesystem::path folder = Application::DataFolder() / "saves";
  // Looks for old saves again only when the data folder changes. The new folder is noted first, so
  // a nested call returns at once.
  if (std::exchange(moved, folder) != folder) {
    // Before the first write into it. Where another copy may be writing too, a temporary file may be its write under
    // way.
    if (Application::DataFolderLocked()) Files::RemoveStaged(folder, IsSavesFile);
    MoveOldSaves(folder);
  }
  return folder;
}

std::filesystem::path FileOf(int slot) { return SlotAt(slot).Path(); }
std::optional<Header> Peek(int slot) { return SlotAt(slot).Peek(); }
bool Exists(int slot) { return Peek(slot).has_value(); }

std::optional<Data> Read(int slot) {
  pending.Wait();
  return SlotAt(slot).Read();
}

bool Save(int slot, bool wait, bool asked) {
  if (!GameSession::Playing() || slot < 0) return false;

  const double began = Time::Real();
  const Header header = SaveState::MakeHeader();
  std::shared_ptr<const SaveState::Copy> copy = SaveState::Take();
  // Resolved here rather than in the task, because Folder may move old saves and belongs to the
  // main thread.
  const SlotFile file = SlotAt(slot);
  lastSnapshotMs = static_cast<float>((Time::Real() - began) * 1000);
  const auto encode = [](const SaveState::Copy& copied) {
    std::string body = SaveState::Encode(copied);
    lastBodyBytes = static_cast<int>(body.size());
    return body;
  };

  bool succeeded = true;
  if (wait) {
    pending.Wait();
    succeeded = Write(file, header, encode(*copy), asked);
  } else {
    // `earlier` captures the previous task before `pending` is replaced. Encoding comes before the
    // wait, so bodies may be encoded side by side while the files still go out in order.
    pending = Task::Run([file, header, copy = std::move(copy), encode, earlier = pending, asked] {
      const std::string body = encode(*copy);
      earlier.Wait();
      Write(file, header, body, asked);
    });
  }
  Saved.Raise();
  return succeeded;
}

void Delete(int slot) {
  // Otherwise a write still queued for this slot would bring the file back.
  pending.Wait();
  SlotAt(slot).Delete();
}

Trouble LastTrouble() { return lastTrouble; }

std::optional<Trouble> TakeUntoldFailure() {
  // The exchange clears the mark, so a second call returns nothing until another failure is
  // marked.
  if (!failureUntold.exchange(false)) return std::nullopt;
  return lastTrouble.load();
}

void ForgetFailures() {
  lastTrouble = Trouble::None;
  failureTold = failureUntold = false;
}

std::string_view FailureText(Trouble trouble) {
  switch (trouble) {
    case Trouble::ReadOnly: return "save.failed_read_only";
    case Trouble::InTheWay: return "save.failed_in_the_way";
    case Trouble::Unknown: return "save.failed_unknown";
    default: return "save.failed";
  }
}

bool Writing() { return !pending.Done(); }
float LastSnapshotMs() { return lastSnapshotMs; }
int LastBodyBytes() { return lastBodyBytes; }

}  // namespace SaveSystem
