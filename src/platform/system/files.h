#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

/// Whole files as strings of bytes. Any thread.
namespace Files {

bool Exists(const std::filesystem::path& path);
/// The files directly inside a folder; none when it cannot be read.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder);
std::optional<std::string> Read(const std::filesystem::path& path);
/// Refuses a file that is not a plain one, such as a device or a pipe, and one larger than `limit` bytes. Opening it
/// never waits. Those refusals fail with the error 0, and a file that cannot be opened or read with the system's, such
/// as `ENOENT` for one that is missing.
Result<std::string> ReadPlain(const std::filesystem::path& path, std::size_t limit);
/// As `ReadPlain`, but only as far as the first `count` bytes.
Result<std::string> ReadStart(const std::filesystem::path& path, std::size_t count, std::size_t limit);
/// A file of the asset folder, by its path with the extension.
std::optional<std::string> ReadAsset(std::string_view path);

/// With the folders above it. Succeeds when it exists already.
Result<> MakeFolder(const std::filesystem::path& path);
/// A file's next contents, written through to the device beside it under a temporary name of their own.
struct Staged {
  std::filesystem::path file;
  std::filesystem::path temporary;
};

/// Leaves the old contents or the new, wherever the power fails, and no temporary file where it fails. It is `Stage`,
/// then `Commit`.
Result<> WriteAtomically(const std::filesystem::path& path, std::string_view bytes);
/// The temporary file is made anew, neither following a link nor waiting on a pipe, under a name that no other write
/// shares: the file's own with a number of this process and ".tmp" added. What fails leaves nothing behind.
Result<Staged> Stage(const std::filesystem::path& path, std::string_view bytes);
/// Puts the staged contents in the file's place. `Discard` them where this fails.
Result<> Commit(const Staged& staged);
void Discard(const Staged& staged);
void Remove(const std::filesystem::path& path);
/// The temporary files that writes cut short left directly in the folder, this build's and older ones', of the files
/// there that `written` accepts by their names. Call it only while no write of them is under way, in this copy of the
/// program or in any other, such as while holding the data folder's lock before the first.
void RemoveStaged(const std::filesystem::path& folder, const std::function<bool(std::string_view file)>& written);

/// For injecting faults: asked before each system call of a write, such as "fsync", and as "read" before a plain read,
/// each of which fails as on a full disk unless it answers true. Change it only while nothing is being written; an
/// empty one lets everything through.
using Gate = std::function<bool(std::string_view call, const std::filesystem::path& path)>;
void SetGate(Gate gate);

}  // namespace Files
