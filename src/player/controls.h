#pragma once

/// The tools' buttons, whether they are the mouse's or the touch screen's.
namespace Controls {

/// Input drives play now, and no screen.
bool Live();
/// Punches and sucks.
bool PrimaryHeld();
/// Charges and blows.
bool SecondaryHeld();

}  // namespace Controls
