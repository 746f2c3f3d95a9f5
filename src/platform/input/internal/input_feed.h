#pragma once

#include "platform/input/input.h"

/// The side of `Input` that the window, or a test, writes. What is fed shows after the next `Latch`.
namespace InputFeed {

void Reset(bool touchDevice);

void SetKey(Key key, bool down);
void SetButton(MouseButton button, bool down);
void MoveMouse(Vec2 position, Vec2 delta);
void Scroll(float notches);
void Edit(TextEdit edit);
void Finger(Touch touch);
/// Lets go of every key and button and cancels every touch: their ends would go to another window.
void ReleaseAll();

/// Begins a frame's input.
void Latch();

}  // namespace InputFeed
