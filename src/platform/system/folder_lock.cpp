/*
 * Locks a folder through `flock` on a descriptor opened for it; the descriptor stands for the
 * lock, so moving it hands the lock over and closing it lets go.
 */
#include "platform/system/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

FolderLock::FolderLock(FolderLock&& other) noexcept : file(std::exchange(other.file, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  // A lock held before passes to `other` and lasts until that is destroyed.
  std::swap(file, other.file);
  return *this;
}

FolderLock::~FolderLock() {
  if (file >= 0) close(file);
}

Result<FolderLock> FolderLock::Take(const std::filesystem::path& folder) {
  FolderLock lock;
  lock.file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock.file < 0 || flock(lock.file, LOCK_EX | LOCK_NB) != 0) {
    return Failure{fmt::format("{}: {}", folder.string(), std::generic_category().message(errno)), errno};
  }
  return lock;
}
