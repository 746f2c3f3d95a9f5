#pragma once

#include <span>
#include <string>

#include "platform/core/math.h"

/// W, A, S, D and the digits are places on the keyboard, so that every layout walks alike. The other letters go by
/// their label, as the hints name them.
enum class Key {
  // clang-format off
  W, A, S, D, C, E, M,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Space, Tab, Escape, Enter, KeypadEnter, Backspace, Delete, Home, End, Left, Right, Up, Down,
  LeftShift, RightShift, LeftCtrl, RightCtrl,
  // clang-format on
  /// A phone's Back button: the one key that a touch device has.
  Back,
  Count
};

enum class MouseButton { Left, Right, Middle, Count };

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended, Canceled };

  int id = 0;
  Phase phase = Phase::Began;
  Vec2 position;
};

/// One step of editing text, in the order typed. Held keys repeat.
struct TextEdit {
  // clang-format off
  enum class Kind { Insert, Compose, Backspace, Delete, Left, Right, Home, End, SelectAll, Copy, Cut, Paste };
  // clang-format on

  Kind kind = Kind::Insert;
  /// UTF-8: what was typed, or the input method's unfinished text.
  std::string text;
  /// Shift was held: a move of the caret extends the selection.
  bool selecting = false;
};

/// This frame's input. Positions are pixels from the screen's bottom left. Whatever goes down and up again within one
/// frame counts as pressed, held and released in it.
namespace Input {

/// Touches stand in for the keyboard and the mouse, which then report nothing.
bool IsTouchDevice();

bool Held(Key key);
bool Pressed(Key key);

bool Held(MouseButton button);
bool Pressed(MouseButton button);
bool Released(MouseButton button);
Vec2 MousePosition();
Vec2 MouseDelta();
/// Notches, positive away from the user.
float Wheel();

/// A touch is listed for the last time in the frame in which it ends.
std::span<const Touch> Touches();
std::span<const TextEdit> TextEdits();

/// A locked cursor is hidden, and only its movement is reported.
bool CursorLocked();
void SetCursorLocked(bool locked);

}  // namespace Input
