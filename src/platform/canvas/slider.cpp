/*
 * Turns a pointer's place along the handle's parent into a value, and the value into anchors;
 * presses beside the handle go through OnDrag, and drags through SetValue.
 */
#include "platform/canvas/slider.h"

#include <algorithm>

Slider::Slider(UiRect& fillRect, UiRect& handleRect, Range valueRange)
    : fill(fillRect), handle(handleRect), range(valueRange) {}

void Slider::SetValue(float newValue) {
  value = std::clamp(range.wholeNumbers ? std::round(newValue) : newValue, range.min, range.max);
  // In a range from 0 to 10, the value 4 gives 0.4: the fill ends and the handle stands at 40% of
  // their parents' width.
  const float fraction = InverseLerp(range.min, range.max, value);
  fill->Stretch(0, 0, 0, 0);
  fill->anchorMax.x = fraction;
  handle->anchorMin.x = handle->anchorMax.x = fraction;
}

void Slider::OnPress(Vec2 pointer) {
  // A handle that is gripped off centre must not jump under the pointer.
  const bool onHandle = handle->ContainsPixel(pointer);
  grip = onHandle ? pointer - handle->PointToScreen({0, 0}) : Vec2(0);
  if (!onHandle) OnDrag(pointer);
}

void Slider::OnDrag(Vec2 pointer) {
  const UiRect& track = *handle->Parent();
  const Rect area = track.Area();
  const float before = value;
  SetValue(Lerp(range.min, range.max, InverseLerp(area.min.x, area.max.x, track.PointFromScreen(pointer - grip).x)));
  // With whole numbers, a drag from 3.1 to 3.4 stays at 3 and calls nothing.
  if (value != before && onChange) onChange(value);
}
