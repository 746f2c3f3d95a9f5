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
/// Refuses a file that is not a plain one, such as a device or a pipe, and one larger than `limit` bytes.
Result<std::string> ReadPlain(const std::filesystem::path& path, std::size_t limit);
/// A file of the asset folder, by its path with the extension.
std::optional<std::string> ReadAsset(std::string_view path);

/// With the folders above it. Succeeds when it exists already.
Result<> MakeFolder(const std::filesystem::path& path);
/// Leaves the old contents or the new, wherever the power fails. It is `Stage`, then `Commit`.
Result<> WriteAtomically(const std::filesystem::path& path, std::string_view bytes);
/// Writes the file's next contents through to the device, under its name with ".tmp" added.
Result<> Stage(const std::filesystem::path& path, std::string_view bytes);
/// Puts the staged contents in the file's place.
Result<> Commit(const std::filesystem::path& path);
/// With any contents that were staged for it.
void Remove(const std::filesystem::path& path);

/// For injecting faults: asked before each system call of a write, such as "fsync", which fails unless it answers
/// true. Change it only while nothing is being written; an empty one lets everything through.
using Gate = std::function<bool(std::string_view call, const std::filesystem::path& path)>;
void SetGate(Gate gate);

}  // namespace Files
