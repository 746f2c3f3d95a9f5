#pragma once

#include "platform/core/math.h"

class Graphic;
struct Overlay;

/// The engine's side of canvases.
namespace CanvasSystem {

/// Sets the loader of sprites, and forgets the pointers.
void Start();
/// Before the updates: turns this frame's mouse and touches into pointer events.
void DispatchPointers();
/// Every canvas as it stands. Lasts until the next call.
const Overlay& BuildOverlay();

/// The topmost graphic that catches the pointer at a pixel, or null.
Graphic* HitTest(Vec2 pixel);

}  // namespace CanvasSystem
