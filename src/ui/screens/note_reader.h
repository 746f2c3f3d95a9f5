#pragma once

struct NoteDef;

/// The sheet on which a note is read. It does not pause the game.
namespace NoteReader {

bool Open();
/// Also marks the note as read. Null shows nothing.
void Show(const NoteDef* note);
/// The current world's introduction, which cannot be put down for its first three seconds.
void ShowIntro();
void Close();
/// Drops the screen, so that it is built anew in the current language.
void Forget();

}  // namespace NoteReader
