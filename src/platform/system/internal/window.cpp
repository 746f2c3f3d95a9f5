#include "platform/system/internal/window.h"

#include <SDL.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <tuple>

#include "platform/core/log.h"
#include "platform/system/display.h"
#include "platform/system/internal/window_manager.h"

namespace {

constexpr IVec2 SmallestWindow{640, 360};

SDL_Window* window = nullptr;
bool managed = true;
/// The size that a window asks for: the one that it was opened at, or the chosen resolution.
IVec2 windowedSize;

struct State {
  bool headless = false;
  IVec2 headlessSize;
  std::optional<Rect> headlessSafeArea;
  Display::Mode mode = Display::Mode::Windowed;
  bool vsync = false;
  int frameCap = -1;
  bool enteringText = false;
} state;

/// Where libwayland can find no server it says so in a line of its own (as under su, cron or a container), so SDL
/// is not asked to try it there. The test is libwayland's own.
void SkipUnreachableWayland() {
  const auto absolute = [](const char* variable) {
    const char* path = SDL_getenv(variable);
    return path && path[0] == '/';
  };
  if (absolute("XDG_RUNTIME_DIR") || absolute("WAYLAND_DISPLAY") || SDL_getenv("WAYLAND_SOCKET")) return;
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view driver = SDL_GetVideoDriver(i);
    if (driver != "wayland") drivers += fmt::format("{}{}", drivers.empty() ? "" : ",", driver);
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

bool StartVideo(bool headless) {
  if (headless) SDL_setenv("SDL_VIDEODRIVER", "offscreen", true);
  // A driver named in the environment goes before this hint.
  SkipUnreachableWayland();
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // The engine's own, which a quit that is asked for before the first frame does not wait for.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    Log::Error("No display to open a window on: {}", SDL_GetError());
    return false;
  }
  // Without a display SDL quietly falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* askedFor = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && (!askedFor || driver != askedFor)) {
    Log::Error("No display to open a window on.");
    return false;
  }
  return true;
}

struct Area {
  IVec2 at;
  IVec2 size;
};

/// The desktop less its panels and docks, where a window manager says where they are. Without bounds, as off screen,
/// it has no end.
Area UsableArea(int monitor) {
  SDL_Rect area{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(monitor, &area) != 0 || area.w <= 0 || area.h <= 0) {
    return {IVec2(0), IVec2(std::numeric_limits<int>::max() / 2)};
  }
  return {{area.x, area.y}, {area.w, area.h}};
}

int Monitor() { return std::max(SDL_GetWindowDisplayIndex(window), 0); }

/// The size asked for, as far as it fits the usable area with the window's frame, centred on that area.
void PlaceWindowed() {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  // The frame comes as an event. Pumped, the events only wait in SDL's queue for the next frame.
  SDL_PumpEvents();
  SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
  const IVec2 frame{left + right, top + bottom};
  const Area usable = UsableArea(Monitor());
  const IVec2 size = glm::max(glm::min(windowedSize, usable.size - frame), 1);
  const IVec2 at = glm::max(usable.at + (usable.size - size - frame) / 2, usable.at) + IVec2(left, top);
  SDL_SetWindowBordered(window, SDL_TRUE);
  SDL_SetWindowSize(window, size.x, size.y);
  SDL_SetWindowPosition(window, at.x, at.y);
}

/// What a window manager does for a full-screen window, where none runs: no frame, and all of the screen.
void CoverScreen() {
  SDL_Rect screen{0, 0, 0, 0};
  SDL_GetDisplayBounds(Monitor(), &screen);
  SDL_SetWindowFullscreen(window, 0);
  SDL_SetWindowBordered(window, SDL_FALSE);
  SDL_SetWindowPosition(window, screen.x, screen.y);
  SDL_SetWindowSize(window, screen.w, screen.h);
}

bool CreateWithContext(const std::string& title, IVec2 size) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // Its frame is known only once it is shown, so that it is fitted again then.
  const IVec2 opened = glm::min(size, UsableArea(0).size);
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opened.x, opened.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window || !SDL_GL_CreateContext(window)) {
    Log::Error("No OpenGL ES 3.0 on this display: {}", SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window, SmallestWindow.x, SmallestWindow.y);
  managed = WindowManagerRuns(window);
  windowedSize = size;
  PlaceWindowed();
  SDL_GL_SetSwapInterval(0);
  SDL_StopTextInput();
  return true;
}

Display::Resolution ToResolution(const SDL_DisplayMode& mode) { return {mode.w, mode.h, mode.refresh_rate}; }

void UseForFullscreen(Display::Resolution resolution) {
  const SDL_DisplayMode wanted{.w = resolution.width, .h = resolution.height, .refresh_rate = resolution.refreshRate};
  SDL_SetWindowDisplayMode(window, &wanted);
}

void Enter(Display::Mode mode) {
  constexpr Uint32 Flags[] = {SDL_WINDOW_FULLSCREEN, SDL_WINDOW_FULLSCREEN_DESKTOP, 0};
  // SDL would take the screen's size for the window's, whatever size the window keeps.
  if (mode != Display::Mode::Windowed && !managed) return CoverScreen();
  SDL_SetWindowFullscreen(window, Flags[static_cast<int>(mode)]);
  if (mode == Display::Mode::Windowed) PlaceWindowed();
}

/// The size that was chosen for a borderless window, which itself always covers the desktop.
std::optional<IVec2> borderlessSize;

}  // namespace

namespace Window {

bool Open(const std::string& title, IVec2 size, bool headless) {
  state = {.headless = headless, .headlessSize = size};
  return window || (StartVideo(headless) && CreateWithContext(title, size));
}

bool Headless() { return state.headless; }

void Swap() { SDL_GL_SwapWindow(window); }

IVec2 PixelSize() {
  IVec2 size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return glm::max(size, 1);
}

Vec2 PixelDensity() {
  IVec2 units;
  SDL_GetWindowSize(window, &units.x, &units.y);
  return Vec2(Display::Size()) / Vec2(glm::max(units, 1));
}

void SetHeadlessSize(IVec2 size) { state.headlessSize = size; }

void SetHeadlessSafeArea(Rect area) { state.headlessSafeArea = area; }

}  // namespace Window

namespace Display {

IVec2 Size() {
  if (state.headless) return state.headlessSize;
  const IVec2 pixels = Window::PixelSize();
  if (!borderlessSize || borderlessSize->y >= pixels.y) return pixels;
  // Drawn smaller and scaled up, in the desktop's own shape so that nothing is stretched.
  return {pixels.x * borderlessSize->y / pixels.y, borderlessSize->y};
}

Rect SafeArea() { return state.headlessSafeArea.value_or(Rect{Vec2(0), Vec2(Size())}); }

std::vector<Resolution> Resolutions() {
  // The offscreen driver knows one mode, of no size.
  if (state.headless) return {{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}};
  std::vector<Resolution> all;
  for (int i = 0; i < SDL_GetNumDisplayModes(Monitor()); ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(Monitor(), i, &mode) == 0) all.push_back(ToResolution(mode));
  }
  std::ranges::sort(all, {}, [](Resolution r) { return std::tuple(r.width, r.height, r.refreshRate); });
  return all;
}

Resolution CurrentResolution() {
  if (state.headless) return Resolutions().back();
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(Monitor(), &mode);
  return ToResolution(mode);
}

Mode CurrentMode() { return state.mode; }

void SetMode(Mode mode) {
  state.mode = mode;
  if (state.headless) return;
  borderlessSize.reset();
  UseForFullscreen(CurrentResolution());
  Enter(mode);
}

void SetResolution(Resolution resolution, Mode mode) {
  const IVec2 size{resolution.width, resolution.height};
  state.mode = mode;
  if (state.headless) return Window::SetHeadlessSize(size);
  borderlessSize = mode == Mode::Borderless ? std::optional(size) : std::nullopt;
  if (mode == Mode::Windowed) windowedSize = size;
  UseForFullscreen(resolution);
  Enter(mode);
}

bool VSync() { return state.vsync; }

void SetVSync(bool on) {
  if (on != state.vsync && !state.headless) SDL_GL_SetSwapInterval(on ? 1 : 0);
  state.vsync = on;
}

int FrameCap() { return state.frameCap; }

void SetFrameCap(int cap) { state.frameCap = cap; }

}  // namespace Display

namespace TextEntry {

void Begin(Rect field) {
  const Vec2 density = Window::PixelDensity();
  const IVec2 topLeft(Vec2(field.min.x, static_cast<float>(Display::Size().y) - field.max.y) / density);
  const IVec2 size(field.Size() / density);
  SDL_Rect rect{topLeft.x, topLeft.y, size.x, size.y};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
  state.enteringText = true;
}

void End() {
  SDL_StopTextInput();
  state.enteringText = false;
}

bool Active() { return state.enteringText; }

std::string Clipboard() {
  char* text = SDL_GetClipboardText();
  std::string copy = text;
  SDL_free(text);
  return copy;
}

void SetClipboard(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

}  // namespace TextEntry
