#pragma once

#include <functional>

class Button;
class UiRect;

/// A touch device has no Esc key, so a screen that fills it gets a Back button.
namespace TouchOverlayBack {

/// Puts the button in the top right of a screen's root. Null without a touch device.
Button* Add(UiRect& root, std::function<void()> close);

}  // namespace TouchOverlayBack
