#pragma once

#include <string>

#include "game/save/save_format.h"

/// Between the running game and the contents of a save. Main thread only, in the game scene.
namespace SaveState {

/// Both need a run.
SaveSystem::Header MakeHeader();
std::string Snapshot();

/// A rock tier as saves of version 1 numbered it.
int OldMaterial(int tier);

/// Rebuilds the saved world and restores the run, which must have been reset. False, with nothing restored, for an
/// unknown world or a damaged section.
[[nodiscard]] bool Apply(const SaveSystem::Data& data);

}  // namespace SaveState
