#pragma once

#include <functional>

class UiRect;

/// What the tabs of the options hold. Each fills an empty element that covers the sheet.
namespace OptionsPages {

void Game(UiRect& body);
void Audio(UiRect& body);
/// Calls `redraw` when a change adds or removes a row.
void Display(UiRect& body, std::function<void()> redraw);
void Controls(UiRect& body);

}  // namespace OptionsPages
