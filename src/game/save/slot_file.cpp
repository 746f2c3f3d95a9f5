#include "game/save/slot_file.h"

#include "game/save/saved_run.h"
#include "platform/core/log.h"
#include "platform/system/files.h"

namespace {

using SaveSystem::Data;
using SaveSystem::Header;

/// The save in the bytes of a file, provided that all of it could be applied.
Result<Data> Checked(const std::optional<std::string>& file) {
  if (!file) return Failure{"it cannot be opened or read"};
  Result<Data> data = SaveSystem::Unpack(*file);
  if (!data) return data;
  if (const Result<SavedRun> run = SavedRun::Decode(*data); !run) return run.Why();
  return data;
}

}  // namespace

SlotFile::SlotFile(const std::filesystem::path& folder, int number)
    : slot(number), path(folder / fmt::format("slot{}.kvl", number)), backup(path.string() + ".bak") {}

std::optional<Header> SlotFile::Peek() const {
  for (const auto& candidate : {path, backup}) {
    if (const Result<Header> header = SaveSystem::UnpackHeader(Files::Read(candidate).value_or(""))) return *header;
  }
  return std::nullopt;
}

std::optional<Data> SlotFile::Read() const {
  for (const auto& candidate : {path, backup}) {
    if (!Files::Exists(candidate)) continue;
    Result<Data> data = Checked(Files::Read(candidate));
    if (!data) {
      Log::Warning("Save {} unreadable: {}", candidate.string(), data.Why().reason);
      continue;
    }
    if (candidate == backup) Log::Warning("Save slot {} was damaged; loaded its backup.", slot);
    return std::move(*data);
  }
  return std::nullopt;
}

bool SlotFile::Write(const Header& header, std::string_view body) const {
  const Result<> stored = Store(SaveSystem::Pack(header, body));
  if (!stored) Log::Error("Save failed: {}", stored.Why().reason);
  return static_cast<bool>(stored);
}

Result<> SlotFile::Store(std::string_view file) const {
  if (Result<> made = Files::MakeFolder(path.parent_path()); !made) return made;
  if (Result<> staged = Files::Stage(path, file); !staged) return staged;
  if (Result<> backedUp = BackUp(); !backedUp) return backedUp;
  return Files::Commit(path);
}

Result<> SlotFile::BackUp() const {
  const std::optional<std::string> old = Files::Read(path);
  const bool backupIsBetter = !old || (!Checked(old) && Checked(Files::Read(backup)));
  return backupIsBetter ? Result<>() : Files::WriteAtomically(backup, *old);
}

void SlotFile::Delete() const {
  // The backup first: left alone by a crash, it would bring back an older save than the one that was deleted.
  Files::Remove(backup);
  Files::Remove(path);
}
