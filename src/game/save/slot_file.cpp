#include "game/save/slot_file.h"

#include "game/save/saved_run.h"
#include "platform/core/log.h"
#include "platform/system/files.h"
#include "world/definition/worlds.h"

namespace {

using SaveSystem::Data;
using SaveSystem::Header;

/// Far more than a header takes, whose strings are short: a longer one is read whole.
constexpr std::size_t HeaderBytes = 4096;

/// A link to a device or a pipe, or a file larger than any save, reads as damaged.
Result<std::string> ReadSave(const std::filesystem::path& path) {
  return Files::ReadPlain(path, SaveSystem::LargestSave);
}

Result<Header> ReadHeader(const std::filesystem::path& path) {
  const Result<std::string> start = Files::ReadStart(path, HeaderBytes, SaveSystem::LargestSave);
  const Result<Header> header = start ? SaveSystem::UnpackHeader(*start) : start.Why();
  if (header || !start || start->size() < HeaderBytes) return header;
  const Result<std::string> file = ReadSave(path);
  return file ? SaveSystem::UnpackHeader(*file) : file.Why();
}

Result<> Continuable(const Header& header) {
  if (!header.Playable()) return Failure{fmt::format("version {} cannot be continued", header.version)};
  if (!Worlds::Knows(header.worldId)) return Failure{fmt::format("the world \"{}\" is unknown", header.worldId)};
  return {};
}

/// The save in the bytes of a file, provided that it can be continued and all of it applied.
Result<Data> Checked(const Result<std::string>& file) {
  if (!file) return file.Why();
  Result<Data> data = SaveSystem::Unpack(*file);
  if (!data) return data;
  if (const Result<> continuable = Continuable(data->header); !continuable) return continuable.Why();
  Result<SavedRun> run = SavedRun::Decode(*data);
  if (!run) return run.Why();
  data->run = std::make_shared<const SavedRun>(std::move(*run));
  return data;
}

}  // namespace

SlotFile::SlotFile(const std::filesystem::path& folder, int number)
    : slot(number), path(folder / fmt::format("slot{}.kvl", number)), backup(path.string() + ".bak") {}

std::optional<Header> SlotFile::Peek() const {
  std::optional<Header> listed;
  for (const auto& candidate : {path, backup}) {
    const Result<Header> header = ReadHeader(candidate);
    if (!header) continue;
    // One that cannot be continued is listed only when the other cannot be either.
    if (Continuable(*header)) return *header;
    if (!listed) listed = *header;
  }
  return listed;
}

std::optional<Data> SlotFile::Read() const {
  for (const auto& candidate : {path, backup}) {
    if (!Files::Exists(candidate)) continue;
    Result<Data> data = Checked(ReadSave(candidate));
    if (!data) {
      Log::Warning("Save {} unreadable: {}", candidate.string(), data.Why().reason);
      continue;
    }
    if (candidate == backup) Log::Warning("Save slot {} was damaged; loaded its backup.", slot);
    return std::move(*data);
  }
  return std::nullopt;
}

Result<> SlotFile::Write(const Header& header, std::string_view body) const {
  const Result<> stored = Store(SaveSystem::Pack(header, body));
  if (!stored) Log::Error("Save failed: {}", stored.Why().reason);
  return stored;
}

Result<> SlotFile::Store(std::string_view file) const {
  if (Result<> made = Files::MakeFolder(path.parent_path()); !made) return made;
  const Result<Files::Staged> staged = Files::Stage(path, file);
  if (!staged) return staged.Why();
  Result<> stored = BackUp();
  if (stored) stored = Files::Commit(*staged);
  // On a full disk it would only take room.
  if (!stored) Files::Discard(*staged);
  return stored;
}

Result<> SlotFile::BackUp() const {
  const Result<std::string> old = ReadSave(path);
  if (!old) return {};
  const Result<Data> sound = Checked(old);
  if (!sound && Checked(ReadSave(backup))) return {};
  // What follows the end of a sound save is no part of it, and is not carried into the backup.
  return Files::WriteAtomically(backup, sound ? std::string_view(*old).substr(0, sound->fileSize) : *old);
}

void SlotFile::Delete() const {
  // The backup first: left alone by a crash, it would bring back an older save than the one that was deleted.
  Files::Remove(backup);
  Files::Remove(path);
}
