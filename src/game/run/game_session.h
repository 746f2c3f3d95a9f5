#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/core/math.h"

/// Starts and ends runs. A run can begin only in a fresh game scene, so a start asked for anywhere else is recorded,
/// the scene is loaded, and `OnSceneStart` carries it out. Main thread only.
namespace GameSession {

inline constexpr int NoSlot = -1;
/// For `NewGame`, in place of the index of a hand-made world.
inline constexpr int GeneratedWorld = -1;
inline constexpr std::string_view LastWorldKey = "KVL.LastWorld";
/// Where the player of a new game stands, facing north.
inline const Vec3 StartPosition{0, 0.05f, -1.8f};

/// Real seconds played in this run, pauses apart.
inline float PlayTime = 0;
/// A new or continued run stands, with its slot and name set.
extern Event<> Started;

/// The one test that a run is active.
bool Playing();
int Slot();
const std::string& SaveName();

void NewGame(int slot, int world, std::string name);
/// True when the run was started or the request recorded.
bool Continue(int slot);
/// Carries out the recorded request. False when there was none or its save could not be continued.
bool OnSceneStart();
/// The save in the slot is one that could not be continued: neither its file nor its backup could be restored.
bool Unreadable(int slot);
/// Once after a continue has failed: its slot.
std::optional<int> TakeUnreadable();
/// Saves nothing. Without a name the run keeps its own.
void UseSlot(int slot, std::optional<std::string> name);

/// Saves, waits for the file and leaves for the title.
void ExitToMenu();
/// Leaves for the title without saving.
void LeaveToMenu();
void Quit();
void QuitWithoutSaving();

void ResetStatics();

}  // namespace GameSession
