#pragma once

/// A pencil plan of all that the player has dug, drawn anew at each opening. It does not pause the game.
namespace MapScreen {

/// Builds the screen, which then listens for its key in every scene.
void Boot();

bool Open();
/// Does nothing outside a run.
void Show();
void Close();
void Toggle();
/// Builds the screen anew, in the current language.
void Forget();

}  // namespace MapScreen
