#include "game/save/save_migration.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/save/save_format.h"
#include "platform/core/log.h"
#include "platform/system/files.h"

namespace {

using Path = std::filesystem::path;

constexpr std::string_view ProductName = "tarnholt";
constexpr std::array OldNames{"Tarnholt"};
constexpr std::array OldCompanies{"Unnamed"};

/// Those matching "slot*.kvl*", backups too, each slot's file before its backup.
std::vector<Path> SlotFilesIn(const Path& folder) {
  std::vector<Path> files = Files::List(folder);
  std::erase_if(files, [](const Path& file) {
    const std::string name = file.filename().string();
    return !name.starts_with("slot") || name.find(".kvl") == std::string::npos;
  });
  std::ranges::sort(files);
  return files;
}

/// A copy stopped short leaves only temporary files, which must not stop the next start from copying again.
bool HoldsSaves(const Path& folder) {
  return std::ranges::any_of(SlotFilesIn(folder), [](const Path& file) { return file.extension() != ".tmp"; });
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

/// As a save is written, so that a copy cut short by a crash leaves each file whole or missing.
Result<> CopyInto(const Path& folder, const std::vector<Path>& files) {
  if (Result<> made = Files::MakeFolder(folder); !made) return made;
  for (const Path& file : files) {
    const Path copy = folder / file.filename();
    if (Files::Exists(copy)) continue;
    const Result<std::string> bytes = Files::ReadPlain(file, SaveSystem::LargestSave);
    if (!bytes) return Failure{fmt::format("{}: {}", file.string(), bytes.Why().reason)};
    if (Result<> written = Files::WriteAtomically(copy, *bytes); !written) return written;
  }
  return {};
}

}  // namespace

void MoveOldSaves(const Path& folder) {
  if (HoldsSaves(folder)) return;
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
