/*
 * Offers the reading verb unless the note's room exists and is still unfound; Interact itself does
 * not check.
 */
#include "world/dressing/note_item.h"

#include "game/services/loc.h"
#include "ui/screens/note_reader.h"
#include "world/building/rooms.h"

std::optional<std::string> NoteItem::Verb() const {
  const Rooms::Room* home = Rooms::Get(room);
  if (home && !home->found) return std::nullopt;
  return Loc::T("verb.read");
}

void NoteItem::Interact() { NoteReader::Show(note); }
