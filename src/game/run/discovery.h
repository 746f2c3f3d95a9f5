#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"

struct NoteDef;

/// The notes that the player has read in this run, and the run's named flags. Main thread only.
namespace Discovery {

/// Both are raised only for a new entry, and never by `Restore`.
extern Event<const NoteDef&> NoteRead;
extern Event<std::string_view> FlagSet;

/// Ignores null.
void MarkRead(const NoteDef* note);
bool HasRead(std::string_view noteId);
/// Note ids in the order of first reading.
const std::vector<std::string>& NotesRead();

void Set(std::string_view flag);
void Unset(std::string_view flag);
bool Has(std::string_view flag);
const std::set<std::string, std::less<>>& Flags();

void Clear();
void Restore(std::span<const std::string> notes, std::span<const std::string> savedFlags);
/// `Clear`, and drops the subscribers too.
void ResetStatics();

}  // namespace Discovery
