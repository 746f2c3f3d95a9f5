#pragma once

#include <string>

#include "platform/core/bounds.h"

/// The one window with its GL context, which both last until the process ends.
namespace Window {

/// Logs the reason when it fails. A headless window is never seen, and has whatever size it is told.
[[nodiscard]] bool Open(const std::string& title, IVec2 size, bool headless);
bool Headless();
void Swap();

/// The window's own pixels, which a smaller `Display::Size` is scaled up to.
IVec2 PixelSize();
/// How many pixels are drawn for each unit of the window system's own coordinates.
Vec2 PixelDensity();

void SetHeadlessSize(IVec2 size);
void SetHeadlessSafeArea(Rect area);

}  // namespace Window
