#pragma once

#include <optional>
#include <string>

#include "game/save/save_format.h"

/// How the menus describe a save slot. These texts may hold a name that the player typed: never show them as rich text.
namespace SlotText {

/// "slot 2".
std::string Number(int slot);
/// The name that a new save is offered.
std::string DefaultName(int slot);
/// The save's title, or that the slot is empty.
std::string Heading(int slot, const std::optional<SaveSystem::Header>& header);
/// "4:07 played".
std::string Played(float seconds);
/// Play time and money.
std::string Short(const SaveSystem::Header& header);
/// `lead`, play time, money and date.
std::string Long(const std::string& lead, const SaveSystem::Header& header);

}  // namespace SlotText
