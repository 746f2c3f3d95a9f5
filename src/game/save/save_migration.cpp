#include "game/save/save_migration.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "game/save/save_format.h"
#include "platform/core/log.h"
#include "platform/system/files.h"

namespace {

using Path = std::filesystem::path;

constexpr std::string_view ProductName = "tarnholt";
constexpr std::array OldNames{"Tarnholt"};
constexpr std::array OldCompanies{"Unnamed"};

/// Written once every file of the older build has come over or been skipped, so that a slot deleted since then does
/// not come back.
constexpr std::string_view MovedMark = "moved";

bool IsStaged(const Path& file) { return file.extension() == ".tmp"; }

/// "slot*.kvl*", backups too.
bool IsSlotFile(std::string_view name) { return name.starts_with("slot") && name.find(".kvl") != std::string::npos; }

/// Each slot's file before its backup.
std::vector<Path> SlotFilesIn(const Path& folder) {
  std::vector<Path> files = Files::List(folder);
  std::erase_if(files, [](const Path& file) { return !IsSlotFile(file.filename().string()); });
  std::ranges::sort(files);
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

/// The saves of the first older build that left any, without the temporary files of its writes.
std::optional<std::pair<Path, std::vector<Path>>> OldSaves(const Path& folder) {
  for (const Path& old : OldFolders(folder)) {
    std::vector<Path> files = SlotFilesIn(old);
    std::erase_if(files, IsStaged);
    if (!files.empty()) return std::pair(old, std::move(files));
  }
  return std::nullopt;
}

enum class Copy { Done, Skipped, Failed };

/// "slot0" of "slot0.kvl.bak".
std::string SlotOf(const Path& file) {
  const std::string name = file.filename().string();
  return name.substr(0, name.find(".kvl"));
}

/// Whether this build has written a slot of its own since its copy began.
enum class Slot {
  /// Each of its files in the folder is a copy of the old one of its name, so that the copy of the slot goes on.
  Copying,
  /// A file of this build's own keeps the older build's files of the slot out.
  Taken,
  /// A file that would tell could not be read.
  Unknown,
};

Slot SlotSince(const Path& folder, const Path& oldFolder, const std::string& slot) {
  for (const Path& file : SlotFilesIn(folder)) {
    if (IsStaged(file) || SlotOf(file) != slot) continue;
    const Path original = oldFolder / file.filename();
    if (!Files::Exists(original)) return Slot::Taken;
    const Result<std::string> copyBytes = Files::ReadPlain(file, SaveSystem::LargestSave);
    const Result<std::string> originalBytes = Files::ReadPlain(original, SaveSystem::LargestSave);
    if (!copyBytes || !originalBytes) return Slot::Unknown;
    if (*copyBytes != *originalBytes) return Slot::Taken;
  }
  return Slot::Copying;
}

/// As a save is written, so that a copy cut short leaves the file whole or missing.
Copy CopyInto(const Path& folder, const Path& file) {
  const Path copy = folder / file.filename();
  if (Files::Exists(copy)) return Copy::Done;
  const Result<std::string> bytes = Files::ReadPlain(file, SaveSystem::LargestSave);
  if (!bytes) {
    Log::Warning("Could not move old save {}: {}", file.string(), bytes.Why().reason);
    // One that is no plain file or is too large stays so; one that failed to open or read may not.
    return bytes.Why().error == 0 ? Copy::Skipped : Copy::Failed;
  }
  if (const Result<> written = Files::WriteAtomically(copy, *bytes); !written) {
    Log::Warning("Could not move old saves: {}", written.Why().reason);
    return Copy::Failed;
  }
  return Copy::Done;
}

/// How many files of the old folder are in place, or none where one could not be written.
std::optional<int> CopyAll(const Path& folder, const Path& oldFolder, const std::vector<Path>& files) {
  int copied = 0;
  bool failed = false;
  std::string passedOver;
  for (const Path& file : files) {
    if (SlotOf(file) == passedOver) continue;
    const Slot since = SlotSince(folder, oldFolder, SlotOf(file));
    if (since != Slot::Copying) {
      passedOver = SlotOf(file);
      failed |= since == Slot::Unknown;
      continue;
    }
    const Copy copy = CopyInto(folder, file);
    copied += copy == Copy::Done;
    failed |= copy == Copy::Failed;
  }
  return failed ? std::nullopt : std::optional(copied);
}

}  // namespace

bool IsSavesFile(std::string_view name) { return IsSlotFile(name) || name == MovedMark; }

void MoveOldSaves(const Path& folder) {
  const Path mark = folder / MovedMark;
  if (Files::Exists(mark)) return;
  const auto old = OldSaves(folder);
  if (!old) return;
  const auto& [oldFolder, files] = *old;
  if (const Result<> made = Files::MakeFolder(folder); !made) {
    Log::Warning("Could not move old saves: {}", made.Why().reason);
    return;
  }
  const std::optional<int> copied = CopyAll(folder, oldFolder, files);
  // Until every file has come over or is skipped for good, the next start goes on with the copy.
  if (!copied || !Files::WriteAtomically(mark, oldFolder.string() + "\n")) return;
  Log::Info("Saves moved from {} to {} ({} files)", oldFolder.string(), folder.string(), *copied);
}
