#pragma once

#include <filesystem>

/// The engine's side of `Application`.
namespace ApplicationState {

/// An empty folder means the user's own.
void Reset(const std::filesystem::path& dataFolder);
void SetDataFolderLocked(bool locked);
void SetFocused(bool focused);
bool OnPhone();

}  // namespace ApplicationState
