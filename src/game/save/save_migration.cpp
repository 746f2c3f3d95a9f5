#include "game/save/save_migration.h"

#include <array>
#include <vector>

#include "platform/core/log.h"
#include "platform/system/files.h"

namespace {

using Path = std::filesystem::path;

constexpr std::string_view ProductName = "tarnholt";
constexpr std::array OldNames{"Tarnholt"};
constexpr std::array OldCompanies{"Unnamed"};

/// Those matching "slot*.kvl*": backups and temporary files too.
std::vector<Path> SlotFilesIn(const Path& folder) {
  std::vector<Path> files = Files::List(folder);
  std::erase_if(files, [](const Path& file) {
    const std::string name = file.filename().string();
    return !name.starts_with("slot") || name.find(".kvl") == std::string::npos;
  });
  return files;
}

std::vector<Path> OldFolders(const Path& folder) {
  const Path saves = folder.filename();
  const Path ownCompany = folder.parent_path().parent_path();
  std::vector<Path> folders;
  for (const char* name : OldNames) folders.push_back(ownCompany / name / saves);
  for (const char* companyName : OldCompanies) {
    const Path company = ownCompany.parent_path() / companyName;
    folders.push_back(company / ProductName / saves);
    for (const char* name : OldNames) folders.push_back(company / name / saves);
  }
  return folders;
}

Result<> CopyInto(const Path& folder, const std::vector<Path>& files) {
  if (Result<> made = Files::MakeFolder(folder); !made) return made;
  for (const Path& file : files) {
    std::error_code error;
    std::filesystem::copy_file(file, folder / file.filename(), error);
    if (error) return Failure{fmt::format("{}: {}", file.string(), error.message())};
  }
  return {};
}

}  // namespace

void MoveOldSaves(const Path& folder) {
  if (!SlotFilesIn(folder).empty()) return;
  for (const Path& old : OldFolders(folder)) {
    const std::vector<Path> files = SlotFilesIn(old);
    if (files.empty()) continue;
    if (const Result<> copied = CopyInto(folder, files)) {
      Log::Info("Saves moved from {} to {} ({} files)", old.string(), folder.string(), files.size());
    } else {
      Log::Warning("Could not move old saves: {}", copied.Why().reason);
    }
    return;
  }
}
