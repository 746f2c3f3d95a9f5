#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/files.h"

/// A new folder under the system's temporary one, removed with all it holds.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tarnholt-scratch-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

/// The temporary files that writes left in the folder.
inline std::vector<std::filesystem::path> StagedIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files = Files::List(folder);
  std::erase_if(files, [](const std::filesystem::path& file) { return file.extension() != ".tmp"; });
  return files;
}
