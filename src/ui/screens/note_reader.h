#pragma once

struct NoteDef;

namespace NoteReader {

bool Open();
/// Null shows nothing.
void Show(const NoteDef* note);
void ShowIntro();
void Close();
void Forget();

}  // namespace NoteReader
