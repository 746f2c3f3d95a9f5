#pragma once

#include <filesystem>

#include "platform/core/result.h"

/// An advisory lock on a folder, held until it is destroyed or the process ends, so that two copies of the program
/// never write one folder. The folder is opened, never written.
class FolderLock {
 public:
  /// Holds nothing.
  FolderLock() = default;
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  ~FolderLock();

  /// Fails with `EWOULDBLOCK` when another process holds it.
  static Result<FolderLock> Take(const std::filesystem::path& folder);

  bool Held() const { return file >= 0; }

 private:
  int file = -1;
};
