/*
 * Joins mouse and touch: either can hold a button, but while the touch bridge is active it alone
 * decides whether controls are live.
 */
#include "player/controls.h"

#include "platform/input/input.h"
#include "ui/touch/android_touch_bridge.h"

namespace Controls {

bool Live() { return AndroidTouchBridge::Active() ? AndroidTouchBridge::Gameplay() : Input::CursorLocked(); }
bool PrimaryHeld() { return Input::Held(MouseButton::Left) || AndroidTouchBridge::Attack(); }
bool SecondaryHeld() { return Input::Held(MouseButton::Right) || AndroidTouchBridge::Charge(); }

}  // namespace Controls
