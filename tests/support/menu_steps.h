#pragma once

#include <string>
#include <string_view>

#include "game/save/save_format.h"
#include "support/game_harness.h"

class UiRect;

// What a player does in the menus, by real input. A step that finds nothing to click fails the test.

/// Whether the text of that key is on the screen.
bool ShowsText(std::string_view key);
/// Clicks the topmost label with these very words.
void ClickWords(Harness& harness, std::string_view words);
/// The same for the text of a key.
void ClickText(Harness& harness, std::string_view key);
/// The last shown element of that name on or below the element named `within`, or null.
UiRect* FindElement(std::string_view within, std::string_view name);
void ClickElement(Harness& harness, std::string_view within, std::string_view name);

/// Until the title's sheet has slid into place.
void WaitForTitle(GameHarness& game);
/// From the title's first page, into an empty slot. It ends with the opening note on the screen.
void StartNewGame(GameHarness& game, int slot, const std::string& name);
/// From a run, the title's first page or the options. It ends on the options' game tab, in that language.
void PickLanguage(GameHarness& game, std::string_view code);

/// Puts the player within a punch of the cell's south wall.
void FaceTheRock(Harness& harness);

/// Writes a save that the menus list but that holds no run.
void ListSave(int slot, const SaveSystem::Header& header);
