#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files as strings of bytes. Any thread.
namespace Files {

std::optional<std::string> Read(const std::filesystem::path& path);
/// A file of the asset folder, by its path with the extension.
std::optional<std::string> ReadAsset(std::string_view path);
/// Leaves the old contents or the new, wherever the power fails.
[[nodiscard]] bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Files
