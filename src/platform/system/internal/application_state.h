#pragma once

#include <filesystem>

/// The engine's side of `Application`.
namespace ApplicationState {

/// An empty folder means the user's own.
void Reset(const std::filesystem::path& dataFolder);
/// SIGINT and SIGTERM ask the program to quit, as closing its window does. They are seen at once, also by work that
/// is still under way as the program starts.
void QuitOnSignals();
void SetDataFolderLocked(bool locked);
void SetFocused(bool focused);
bool OnPhone();

}  // namespace ApplicationState
