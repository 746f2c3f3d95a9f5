#pragma once

#include <filesystem>
#include <optional>

#include "game/save/save_format.h"
#include "platform/core/event.h"

/// The three save slots. Each is a file with a backup of the save before. Main thread only.
namespace SaveSystem {

inline constexpr int Slots = 3;

/// Why a save could not be written, as far as the player can do something about it.
enum class Trouble { None, Full, ReadOnly, InTheWay, Unknown };

/// A save was taken, although its file may still be on its way.
extern Event<> Saved;

/// The first call brings over the saves of older builds.
std::filesystem::path Folder();
std::filesystem::path FileOf(int slot);

/// The header of the slot's file, or else of its backup. Never waits, and does not look at the body.
std::optional<Header> Peek(int slot);
bool Exists(int slot);
/// The slot's file if it is sound throughout, or else its backup. Waits for the writes under way.
std::optional<Data> Read(int slot);

/// Saves the run; outside a run, or without a slot, it returns false. With `wait` it returns whether the save is on
/// the disk. Otherwise the file is written in the background, after those asked for earlier. When the player `asked`
/// for it, the caller tells the player how it went.
bool Save(int slot, bool wait, bool asked = false);
/// Of the last save that was written.
Trouble LastTrouble();
/// Once after a save that the player did not ask for failed, until one succeeds again: why it failed.
std::optional<Trouble> TakeUntoldFailure();
/// Each run, and each start of the game, begins with no failure told.
void ForgetFailures();
/// The key of the text that tells the player.
std::string_view FailureText(Trouble trouble);
/// Waits for the writes under way.
void Delete(int slot);
bool Writing();

/// What the last save cost the main thread, and the size before compression of the last body that a save wrote out.
float LastSnapshotMs();
int LastBodyBytes();

}  // namespace SaveSystem
