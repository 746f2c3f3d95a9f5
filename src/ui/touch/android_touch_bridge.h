#pragma once

#include "platform/core/math.h"

/// What the touch controls ask of the game in this frame. Without them every flag is false and every vector zero.
namespace AndroidTouchBridge {

/// Before the first scene loads. Does nothing without a touch device.
void Boot();

/// Touches stand in for the keyboard and the mouse.
bool Active();
/// Touch may drive play now: a run is on, and nothing covers it.
bool Gameplay();

/// The stick, of length 0 to 1: x to the right, y forward.
Vec2 Move();
/// This frame's drag in pixels.
Vec2 Look();
bool Attack();
bool Charge();
bool Crouch();
bool ChargeCanceled();

// A press lives for one frame and goes to the first who asks for it.
bool ConsumeJump();
bool ConsumeMenu();
bool ConsumeTool();
bool ConsumeAttackPressed();
bool ConsumePlace();
bool ConsumeInteract();
bool ConsumeMap();

}  // namespace AndroidTouchBridge
