#include "platform/system/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/system/application.h"

namespace Files {
namespace {

using Path = std::filesystem::path;

constexpr std::size_t BlockSize = 1 << 16;
constexpr mode_t ReadAndWrite = 0666;

Gate currentGate;

Path Staged(const Path& path) { return path.string() + ".tmp"; }

/// Makes a system call that reports failure by a negative result and `errno`.
Result<> Call(std::string_view name, const Path& path, const std::function<long()>& call) {
  int error = EIO;
  if (!currentGate || currentGate(name, path)) {
    do error = call() < 0 ? errno : 0;
    while (error == EINTR);
  }
  if (error == 0) return {};
  return Failure{fmt::format("{} {}: {}", name, path.string(), std::generic_category().message(error)), error};
}

Result<> WriteAll(int file, const Path& path, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = 0;
    const auto writeBlock = [&] { return written = write(file, bytes.data(), std::min(bytes.size(), BlockSize)); };
    if (Result<> result = Call("write", path, writeBlock); !result) return result;
    bytes.remove_prefix(written);
  }
  return {};
}

/// Opens a file or a folder, writes the bytes, and sees it onto the device.
Result<> WriteThrough(const Path& path, int flags, std::string_view bytes) {
  int file = -1;
  Result<> result = Call("open", path, [&] { return file = open(path.c_str(), flags | O_CLOEXEC, ReadAndWrite); });
  if (!result) return result;
  result = WriteAll(file, path, bytes);
  if (result) result = Call("fsync", path, [&] { return fsync(file); });
  // Some file systems report a full disk no sooner than this.
  if (result) result = Call("close", path, [&] { return close(std::exchange(file, -1)); });
  if (file >= 0) close(file);
  return result;
}

/// A name is only as safe as the folder that lists it.
Result<> SyncName(const Path& path) { return WriteThrough(path.parent_path() / ".", O_RDONLY | O_DIRECTORY, {}); }

}  // namespace

bool Exists(const Path& path) { return access(path.c_str(), F_OK) == 0; }

std::vector<Path> List(const Path& folder) {
  std::vector<Path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error); entry != end(entry); entry.increment(error)) {
    if (entry->is_regular_file(error)) files.push_back(entry->path());
  }
  return files;
}

std::optional<std::string> Read(const Path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::string bytes;
  char block[BlockSize];
  while (const std::size_t count = std::fread(block, 1, sizeof block, file)) bytes.append(block, count);
  const bool failed = std::ferror(file);
  std::fclose(file);
  return failed ? std::nullopt : std::optional(std::move(bytes));
}

Result<std::string> ReadPlain(const Path& path, std::size_t limit) {
  // Without blocking, so that opening a pipe does not wait for a writer.
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return Failure{"it cannot be opened"};
  struct stat status {};
  std::string bytes;
  std::optional<Failure> failure;
  if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
    failure = Failure{"it is not a plain file"};
  } else if (static_cast<std::uintmax_t>(status.st_size) > limit) {
    failure = Failure{"it is too large"};
  } else {
    bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    // A file that grows meanwhile is read only as far as it first reached.
    while (done < bytes.size()) {
      const ssize_t count = read(file, bytes.data() + done, bytes.size() - done);
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) failure = Failure{"it cannot be read"};
      if (count <= 0) break;
      done += static_cast<std::size_t>(count);
    }
    bytes.resize(done);
  }
  close(file);
  if (failure) return *failure;
  return bytes;
}

std::optional<std::string> ReadAsset(std::string_view path) { return Read(Application::AssetFolder() / path); }

Result<> MakeFolder(const Path& path) {
  if (Exists(path)) return {};
  const Result<> made = Call("mkdir", path, [&] {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    errno = error.value();
    return error ? -1 : 0;
  });
  return made ? SyncName(path) : made;
}

Result<> WriteAtomically(const Path& path, std::string_view bytes) {
  const Result<> staged = Stage(path, bytes);
  return staged ? Commit(path) : staged;
}

Result<> Stage(const Path& path, std::string_view bytes) {
  return WriteThrough(Staged(path), O_WRONLY | O_CREAT | O_TRUNC, bytes);
}

Result<> Commit(const Path& path) {
  const Result<> renamed = Call("rename", path, [&] { return std::rename(Staged(path).c_str(), path.c_str()); });
  return renamed ? SyncName(path) : renamed;
}

void Remove(const Path& path) {
  unlink(Staged(path).c_str());
  unlink(path.c_str());
}

void SetGate(Gate gate) { currentGate = std::move(gate); }

}  // namespace Files
