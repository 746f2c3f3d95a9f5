#pragma once

#include <filesystem>
#include <string_view>

/// Copies in the slot files of the first older build's folder that has any, each that is missing, until all have come
/// over; one that cannot be read is skipped. Never replaces a file. It takes the folder to lie at
/// <company>/<product>/saves.
void MoveOldSaves(const std::filesystem::path& folder);
/// Whether the saves write a file of this name into their folder: a slot's file or its backup, by this build or by an
/// older one, or the mark of the copy.
bool IsSavesFile(std::string_view name);
