#pragma once

#include <filesystem>

/// Copies in the slot files of the first older build's folder that has any, each that is missing, until all have come
/// over; one that cannot be read is skipped. Never replaces a file. It takes the folder to lie at
/// <company>/<product>/saves.
void MoveOldSaves(const std::filesystem::path& folder);
