#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bounds.h"

/// The window and the screen that it is on. Main thread only.
namespace Display {

enum class Mode { Fullscreen, Borderless, Windowed };

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;

  bool operator==(const Resolution&) const = default;
};

/// What is drawn to, in pixels.
IVec2 Size();
/// The part of it that no notch or rounded corner hides.
Rect SafeArea();

/// Smallest first.
std::vector<Resolution> Resolutions();
Resolution CurrentResolution();
Mode CurrentMode();
void SetMode(Mode mode);
void SetResolution(Resolution resolution, Mode mode);

bool VSync();
void SetVSync(bool on);
/// Frames a second; -1 for no cap.
int FrameCap();
void SetFrameCap(int cap);

}  // namespace Display

/// Typing into a field: the input method, the on-screen keyboard and the clipboard.
namespace TextEntry {

/// `field` is in pixels; the input method shows its candidates beside it.
void Begin(Rect field);
void End();
bool Active();
std::string Clipboard();
void SetClipboard(std::string_view text);

}  // namespace TextEntry
