#pragma once

class ICombinationLock;

/// The three numbers of a combination lock. They stay as they were last dialled for as long as the program runs.
namespace SafeDial {

bool Open();
void Show(ICombinationLock& lock);
void Close();
/// Drops the screen, so that it is built anew in the current language.
void Forget();

}  // namespace SafeDial
