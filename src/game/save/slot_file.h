#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "game/save/save_format.h"

/// One slot on the disk: its file, the backup of the save before, and the temporary file of a write. Any thread, but
/// only one write at a time.
class SlotFile {
 public:
  SlotFile(const std::filesystem::path& folder, int number);

  const std::filesystem::path& Path() const { return path; }

  /// Prefers the file that can be continued.
  std::optional<SaveSystem::Header> Peek() const;
  /// Only a save that can be continued. Warns of each file that is damaged, and of falling back on the backup.
  std::optional<SaveSystem::Data> Read() const;
  /// Wherever this fails or the power does, the slot still loads as the old save or the new one. Logs a failure, and
  /// leaves no temporary file behind it.
  Result<> Write(const SaveSystem::Header& header, std::string_view body) const;
  void Delete() const;

 private:
  Result<> Store(std::string_view file) const;
  Result<> BackUp() const;

  int slot;
  std::filesystem::path path;
  std::filesystem::path backup;
};
