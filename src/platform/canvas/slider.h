#pragma once

#include <functional>

#include "platform/canvas/pointer.h"

/// A value set by dragging from left to right. It moves the anchors of its fill and its handle within their parents.
class Slider final : public Control {
 public:
  struct Range {
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
  };

  Slider(UiRect& fillRect, UiRect& handleRect, Range valueRange);

  float Value() const { return value; }
  /// Kept within the range. Does not call `onChange`.
  void SetValue(float newValue);

  void OnCreate() override { SetValue(range.min); }
  void OnPress(Vec2 pointer) override;
  void OnDrag(Vec2 pointer) override;

  std::function<void(float)> onChange;

 private:
  Ref<UiRect> fill;
  Ref<UiRect> handle;
  Range range;
  float value = 0;
  /// In pixels, from the handle's pivot to where it was gripped.
  Vec2 grip;
};
