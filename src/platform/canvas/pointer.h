#pragma once

#include <functional>

#include "platform/canvas/ui_rect.h"

/// Hears of the mouse or a finger entering and leaving its element or anything below it.
class PointerListener : public Widget {
 public:
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
};

/// A listener for those who need no class of their own.
class PointerWatch final : public PointerListener {
 public:
  void OnPointerEnter() override;
  void OnPointerExit() override;

  std::function<void()> onEnter;
  std::function<void()> onExit;
};

/// Takes the presses on its element and on those below it that have no control of their own, and hears of the pointer
/// as a listener does. Positions are pixels.
class Control : public PointerListener {
 public:
  /// Running and interactable, like every canvas group above it. Only then is it told of presses.
  bool Usable() const;
  /// Pressed last, by any pointer, and no press has landed elsewhere since.
  bool Selected() const;
  /// For the canvas system: a press selects the usable control that it lands on, or nothing.
  static void Select(Control* control);

  virtual void OnPress(Vec2 /*pointer*/) {}
  /// Whenever the pointer that pressed has moved, wherever it is.
  virtual void OnDrag(Vec2 /*pointer*/) {}
  /// The pointer that pressed has let go, wherever it is, or has gone. It comes before `OnClick`.
  virtual void OnRelease() {}
  /// Released over the control that it pressed.
  virtual void OnClick() {}

  bool interactable = true;
};
