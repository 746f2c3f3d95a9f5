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

/// Takes the presses on its element and on those below it that have no control of their own. Positions are pixels.
class Control : public Widget {
 public:
  /// Running and interactable, like every canvas group above it. Only then is it told of the pointer.
  bool Usable() const;

  virtual void OnPress(Vec2 /*pointer*/) {}
  /// Whenever the pointer that pressed has moved, wherever it is.
  virtual void OnDrag(Vec2 /*pointer*/) {}
  /// Released over the control that it pressed.
  virtual void OnClick() {}

  bool interactable = true;
};
