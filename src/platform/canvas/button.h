#pragma once

#include <functional>
#include <optional>

#include "platform/canvas/graphic.h"
#include "platform/canvas/pointer.h"

/// Colours that multiply a graphic's own by the state of the button. A change of state fades in over `fade` seconds
/// of real time. As it stands it is the usual feedback: a shade darker under the pointer and once selected, darker
/// while pressed, and faded while the button cannot be used.
struct ButtonTint {
  Color normal = Colors::White;
  Color highlighted{0.961f, 0.961f, 0.961f, 1};
  Color pressed{0.784f, 0.784f, 0.784f, 1};
  Color selected{0.961f, 0.961f, 0.961f, 1};
  Color disabled{0.784f, 0.784f, 0.784f, 0.502f};
  float fade = 0.1f;
};

class Button final : public Control {
 public:
  explicit Button(std::function<void()> action = {}) : onClick(std::move(action)) {}

  /// Runs the action if the button is usable.
  void Click();
  /// From now on the graphic shows the button's state. Without this the button shows nothing of it.
  Button& Tinting(Graphic& graphic, const ButtonTint& look = {});

  void OnClick() override { Click(); }
  void OnPress(Vec2 /*pointer*/) override { held = true; }
  void OnRelease() override { held = false; }
  void OnPointerEnter() override { pointerInside = true; }
  void OnPointerExit() override { pointerInside = false; }
  void OnEnable() override { ShowState(true); }
  void OnLateUpdate() override { ShowState(false); }
  void OnDisable() override;

  /// May destroy the button.
  std::function<void()> onClick;

 private:
  Color StateTint() const;
  void ShowState(bool atOnce);

  std::optional<ButtonTint> tint;
  Ref<Graphic> target;
  bool held = false;
  bool pointerInside = false;
  Color fadeFrom = Colors::White;
  Color fadeTo = Colors::White;
  /// Of the fade from `fadeFrom` to `fadeTo`, 0 to 1.
  float faded = 1;
};
