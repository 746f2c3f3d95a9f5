#pragma once

#include <memory>
#include <string>

#include "game/save/save_format.h"

/// Between the running game and the contents of a save. Main thread only, in the game scene, unless said otherwise.
namespace SaveState {

/// What a save holds, copied from the run: the rock's grids and the cubes as they lie, and the rest already written.
struct Copy;

/// These three need a run.
SaveSystem::Header MakeHeader();
/// Only copies what is large, so that the main thread spends little on it.
std::shared_ptr<const Copy> Take();
std::string Snapshot();
/// The body of the save. Any thread.
std::string Encode(const Copy& copy);

/// A rock tier as saves of version 1 numbered it.
int OldMaterial(int tier);

/// Rebuilds the saved world and restores the run, which must have been reset. False, with nothing restored, for an
/// unknown world or a damaged section.
[[nodiscard]] bool Apply(const SaveSystem::Data& data);

}  // namespace SaveState
