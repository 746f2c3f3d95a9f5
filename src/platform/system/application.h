#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Application {

std::string_view Version();
/// The user's own folder for saves and preferences. It exists.
const std::filesystem::path& DataFolder();
/// Whether this copy of the program holds the data folder's lock, so that no other writes there meanwhile. Not where
/// the file system takes no locks.
bool DataFolderLocked();
/// The read-only files that come with the program.
const std::filesystem::path& AssetFolder();
/// The user's first language with its region where known, such as "de" or "zh-TW".
std::string SystemLocale();

bool Focused();
/// Ends the program after this frame, through every component's `OnQuit`.
void Quit();
/// Safe to ask from any thread: work that the program is making ahead asks it to know when to give up.
bool Quitting();

}  // namespace Application
