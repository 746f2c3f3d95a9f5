#pragma once

#include <cstdint>
#include <functional>

class OptionsRows;
class UiRect;

/// The options, shared by the title and the pause menu. The screen is built on first use and outlives scenes.
namespace OptionsMenu {

enum class Tab { Game, Audio, Display, Controls };

bool Open();
/// -1 until the screen has closed once.
std::int64_t ClosedFrame();
/// This frame's Esc is the screen's, whether or not it has seen it yet.
bool OwnsEscape();

/// Opens on the tab that was shown last, and frees the cursor. `closed` may be empty, and replaces an earlier one.
void Show(std::function<void()> closed);
void ShowTab(Tab tab, std::function<void()> closed);
/// Hides an element of the calling screen for as long as the options are open.
void ShowInPlaceOf(UiRect& element);
/// Saves the preferences. The cursor is left to the caller.
void Close();
/// The row that names the current language, whose face drops down the list of them all.
void LanguageRow(OptionsRows& rows);
/// Opens the list below the face, or closes it. It lies above everything else on the sheet.
void ToggleLanguageList(UiRect& face);
bool LanguageListOpen();
void CloseLanguageList();

/// Drops the screen without closing it, so that it is next built in the language of that time.
void Forget();

void ResetStatics();

}  // namespace OptionsMenu
