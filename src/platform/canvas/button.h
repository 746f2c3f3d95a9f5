#pragma once

#include <functional>

#include "platform/canvas/pointer.h"

class Button final : public Control {
 public:
  explicit Button(std::function<void()> action = {}) : onClick(std::move(action)) {}

  /// Runs the action if the button is usable.
  void Click();
  void OnClick() override { Click(); }

  /// May destroy the button.
  std::function<void()> onClick;
};
