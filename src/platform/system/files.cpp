#include "platform/system/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/system/application.h"

namespace Files {
namespace {

bool WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                       fsync(fileno(file)) == 0;
  return std::fclose(file) == 0 && written;
}

bool SyncFolder(const std::filesystem::path& path) {
  const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY);
  if (folder < 0) return false;
  const bool synced = fsync(folder) == 0;
  return close(folder) == 0 && synced;
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::string bytes;
  char block[1 << 16];
  while (const std::size_t count = std::fread(block, 1, sizeof block, file)) bytes.append(block, count);
  const bool failed = std::ferror(file);
  std::fclose(file);
  return failed ? std::nullopt : std::optional(std::move(bytes));
}

std::optional<std::string> ReadAsset(std::string_view path) { return Read(Application::AssetFolder() / path); }

bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path temporary = path.string() + ".tmp";
  return WriteAndSync(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0 &&
         SyncFolder(path.parent_path());
}

}  // namespace Files
