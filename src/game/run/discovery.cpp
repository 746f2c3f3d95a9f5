/*
 * Records which notes were read and which flags are set, and raises an event when an entry is new.
 * A set answers whether a note is known, and a vector beside it keeps the reading order.
 */
#include "game/run/discovery.h"

#include "world/definition/world_def.h"

namespace Discovery {
namespace {

std::set<std::string, std::less<>> notesRead;
std::vector<std::string> readOrder;
std::set<std::string, std::less<>> flags;

// The one place that adds notes, which keeps the set and the vector in step and free of
// duplicates.
bool AddNote(const std::string& id) {
  const bool fresh = notesRead.insert(id).second;
  if (fresh) readOrder.push_back(id);
  return fresh;
}

}  // namespace

Event<const NoteDef&> NoteRead;
Event<std::string_view> FlagSet;

void MarkRead(const NoteDef* note) {
  if (note && AddNote(note->id)) NoteRead.Raise(*note);
}

bool HasRead(std::string_view noteId) { return notesRead.contains(noteId); }
const std::vector<std::string>& NotesRead() { return readOrder; }

void Set(std::string_view flag) {
  // Setting a flag again is silent, but after Unset it counts as new and raises the event once
  // more.
  if (flags.emplace(flag).second) FlagSet.Raise(flag);
}

void Unset(std::string_view flag) { flags.erase(std::string(flag)); }
bool Has(std::string_view flag) { return flags.contains(flag); }
const std::set<std::string, std::less<>>& Flags() { return flags; }

void Clear() {
  notesRead.clear();
  readOrder.clear();
  flags.clear();
}

void Restore(std::span<const std::string> notes, std::span<const std::string> savedFlags) {
  // The arguments must not view this module's own lists, which are emptied here before being read.
  Clear();
  for (const std::string& id : notes) AddNote(id);
  flags.insert(savedFlags.begin(), savedFlags.end());
}

void ResetStatics() {
  Clear();
  NoteRead.Clear();
  FlagSet.Clear();
}

}  // namespace Discovery
