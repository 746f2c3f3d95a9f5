#pragma once

#include <filesystem>

/// Unless the folder already holds slot files, copies in those of the first older build's folder that has any. It
/// takes the folder to lie at <company>/<product>/saves.
void MoveOldSaves(const std::filesystem::path& folder);
