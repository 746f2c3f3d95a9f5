/*
 * Puts the translated wording together with a save's title, play time, money and date; Long builds
 * on Short, and Short on Played.
 */
#include "ui/screens/slot_text.h"

#include "game/services/loc.h"

namespace SlotText {

// Slots count from 0 in the code and from 1 on screen, so slot 1 reads as 2.
std::string Number(int slot) { return Loc::F("save.slot_lower", slot + 1); }
std::string DefaultName(int slot) { return Loc::F("save.default_name", slot + 1); }

std::string Heading(int slot, const std::optional<SaveSystem::Header>& header) {
  return header ? header->Title(slot) : Loc::F("save.slot_empty", slot + 1);
}

std::string Played(float seconds) { return Loc::F("save.played", Loc::Time(seconds)); }
std::string Short(const SaveSystem::Header& header) {
  return Played(header.playTime) + std::string(Loc::Dot) + "$" + Loc::N(header.money);
}

std::string Long(const std::string& lead, const SaveSystem::Header& header) {
  return lead + std::string(Loc::Dot) + Short(header) + std::string(Loc::Dot) + Loc::Date(header.Saved());
}

}  // namespace SlotText
