#include "platform/system/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/system/application.h"

namespace Files {
namespace {

using Path = std::filesystem::path;

constexpr std::size_t BlockSize = 1 << 16;
constexpr mode_t ReadAndWrite = 0666;

constexpr std::string_view StagedExtension = ".tmp";

Gate currentGate;
std::atomic<unsigned> stagedCount = 0;

/// Beside the file, so that the rename stays within one file system.
Path TemporaryFor(const Path& path) {
  return fmt::format("{}.{}-{}{}", path.string(), getpid(), stagedCount++, StagedExtension);
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The file whose temporary name this would be: from `TemporaryFor`, or from older builds, which only added ".tmp".
std::string_view StagedFor(std::string_view name) {
  if (!name.ends_with(StagedExtension)) return {};
  name.remove_suffix(StagedExtension.size());
  const std::size_t dot = name.rfind('.');
  const std::size_t dash = name.rfind('-');
  const bool numbered = dot != std::string_view::npos && dash != std::string_view::npos && dash > dot &&
                        AllDigits(name.substr(dot + 1, dash - dot - 1)) && AllDigits(name.substr(dash + 1));
  return numbered ? name.substr(0, dot) : name;
}

/// Makes a system call that reports failure by a negative result and `errno`.
Result<> Call(std::string_view name, const Path& path, const std::function<long()>& call) {
  // The gate fails a call as a full disk would.
  int error = ENOSPC;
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

int Open(const Path& path, int flags) { return open(path.c_str(), flags | O_CLOEXEC, ReadAndWrite); }

/// Creates the file anew. A stale one in the way is removed once: unlinking a link or a pipe touches nothing else.
int Create(const Path& path) {
  constexpr int Flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK;
  const int file = Open(path, Flags);
  if (file >= 0 || errno != EEXIST || unlink(path.c_str()) != 0) return file;
  return Open(path, Flags);
}

/// Opens a file or a folder, writes the bytes, and sees it onto the device.
Result<> WriteThrough(const Path& path, const std::function<int()>& opener, std::string_view bytes) {
  int file = -1;
  Result<> result = Call("open", path, [&] { return file = opener(); });
  if (!result) return result;
  result = WriteAll(file, path, bytes);
  if (result) result = Call("fsync", path, [&] { return fsync(file); });
  // Some file systems report a full disk no sooner than this.
  if (result) result = Call("close", path, [&] { return close(std::exchange(file, -1)); });
  if (file >= 0) close(file);
  return result;
}

/// A name is only as safe as the folder that lists it.
Result<> SyncName(const Path& path) {
  const Path folder = path.parent_path() / ".";
  return WriteThrough(folder, [&] { return Open(folder, O_RDONLY | O_DIRECTORY); }, {});
}

/// Without blocking, so that opening a pipe does not wait for a writer.
int OpenToRead(const Path& path) {
  if (!currentGate || currentGate("read", path)) return Open(path, O_RDONLY | O_NONBLOCK);
  errno = ENOSPC;
  return -1;
}

Result<std::string> ReadFrom(int file, std::size_t count, std::size_t limit) {
  struct stat status {};
  if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return Failure{"it is not a plain file"};
  if (static_cast<std::uintmax_t>(status.st_size) > limit) return Failure{"it is too large"};
  std::string bytes(std::min(static_cast<std::size_t>(status.st_size), count), '\0');
  std::size_t done = 0;
  // A file that grows meanwhile is read only as far as it first reached.
  while (done < bytes.size()) {
    const ssize_t got = read(file, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Failure{"it cannot be read", errno};
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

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

Result<std::string> ReadPlain(const Path& path, std::size_t limit) { return ReadStart(path, limit, limit); }

Result<std::string> ReadStart(const Path& path, std::size_t count, std::size_t limit) {
  const int file = OpenToRead(path);
  if (file < 0) return Failure{"it cannot be opened", errno};
  Result<std::string> bytes = ReadFrom(file, count, limit);
  close(file);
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
  const Result<Staged> staged = Stage(path, bytes);
  if (!staged) return staged.Why();
  const Result<> committed = Commit(*staged);
  if (!committed) Discard(*staged);
  return committed;
}

Result<Staged> Stage(const Path& path, std::string_view bytes) {
  Staged staged{.file = path, .temporary = TemporaryFor(path)};
  const Result<> written = WriteThrough(
      staged.temporary, [&] { return Create(staged.temporary); }, bytes);
  if (written) return staged;
  Discard(staged);
  return written.Why();
}

Result<> Commit(const Staged& staged) {
  const Path& path = staged.file;
  const Result<> renamed = Call("rename", path, [&] { return std::rename(staged.temporary.c_str(), path.c_str()); });
  return renamed ? SyncName(path) : renamed;
}

void Discard(const Staged& staged) { unlink(staged.temporary.c_str()); }

void Remove(const Path& path) { unlink(path.c_str()); }

void RemoveStaged(const Path& folder, const std::function<bool(std::string_view file)>& written) {
  std::error_code error;
  // Never into a folder, which `unlink` leaves alone.
  for (std::filesystem::directory_iterator entry(folder, error); entry != end(entry); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    const std::string_view file = StagedFor(name);
    if (!file.empty() && written(file)) unlink(entry->path().c_str());
  }
}

void SetGate(Gate gate) { currentGate = std::move(gate); }

}  // namespace Files
