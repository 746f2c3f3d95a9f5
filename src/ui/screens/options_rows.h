#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/canvas/slider.h"

/// Lays out the rows of one tab of the options from the top down. A row is given the key of its label and its option's
/// value as it stands, and reports each change at once.
class OptionsRows {
 public:
  static constexpr float ControlX = 600;

  explicit OptionsRows(UiRect& tabBody) : body(tabBody) {}

  /// With nothing but its label.
  UiRect& NewRow(std::string_view key);
  void SliderRow(std::string_view key, Slider::Range range, float value, std::function<void(float)> set,
                 std::function<std::string(float)> format);
  /// `set` may destroy the row.
  void ToggleRow(std::string_view key, bool on, std::function<void(bool)> set);
  /// Steps through 0 to `count` - 1 and round again.
  void ChoiceRow(std::string_view key, int count, int index, std::function<void(int)> set,
                 std::function<std::string(int)> format);
  void Note(std::string_view key);

 private:
  float NextTop();

  UiRect& body;
  int row = 0;
};
