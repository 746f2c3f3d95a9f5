/*
 * Empties SDL's event queue once per `Pump` and turns what it finds into calls on `InputFeed`,
 * `Application` and the engine. `Dispatch` picks a handler by event type, and the handlers look
 * SDL's codes up in the constant tables. Positions change on the way from the window system's
 * units, counted down from the top, to drawn pixels counted up from the bottom. Nothing is
 * remembered here between events. On a touch device the left mouse button also plays a finger.
 */
#include "platform/system/internal/window_events.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "platform/input/internal/input_feed.h"
#include "platform/system/application.h"
#include "platform/system/display.h"
#include "platform/system/engine.h"
#include "platform/system/internal/window.h"

namespace {

using Edit = TextEdit::Kind;

// The id of the finger that the mouse plays. Press, drag and release must carry the same one to
// read as a single touch.
constexpr int MouseFinger = -1;

// Scancodes name a position on the keyboard, whatever is printed there. On a French layout the key
// labelled Z sits where W is expected, and so still gives `Key::W`.
constexpr std::pair<SDL_Scancode, Key> KeysByPlace[] = {
    {SDL_SCANCODE_W, Key::W},      {SDL_SCANCODE_A, Key::A},      {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},      {SDL_SCANCODE_0, Key::Digit0}, {SDL_SCANCODE_1, Key::Digit1},
    {SDL_SCANCODE_2, Key::Digit2}, {SDL_SCANCODE_3, Key::Digit3}, {SDL_SCANCODE_4, Key::Digit4},
    {SDL_SCANCODE_5, Key::Digit5}, {SDL_SCANCODE_6, Key::Digit6}, {SDL_SCANCODE_7, Key::Digit7},
    {SDL_SCANCODE_8, Key::Digit8}, {SDL_SCANCODE_9, Key::Digit9},
};

// Keycodes follow the user's layout, so these keys are found by what is printed on them.
constexpr std::pair<SDL_Keycode, Key> KeysByLabel[] = {
    {SDLK_c, Key::C},
    {SDLK_e, Key::E},
    {SDLK_m, Key::M},
    {SDLK_SPACE, Key::Space},
    {SDLK_TAB, Key::Tab},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftCtrl},
    {SDLK_RCTRL, Key::RightCtrl},
    {SDLK_AC_BACK, Key::Back},
};

/// For when the label fails: a layout without Latin letters, or one that has the letter among the walking keys.
constexpr std::pair<SDL_Scancode, Key> LettersByPlace[] = {
    {SDL_SCANCODE_C, Key::C}, {SDL_SCANCODE_E, Key::E}, {SDL_SCANCODE_M, Key::M}};

// These keys are in `KeysByLabel` too: while text is entered, one press gives both a key and an
// edit.
constexpr std::pair<SDL_Keycode, Edit> EditKeys[] = {
    {SDLK_BACKSPACE, Edit::Backspace}, {SDLK_DELETE, Edit::Delete}, {SDLK_LEFT, Edit::Left},
    {SDLK_RIGHT, Edit::Right},         {SDLK_HOME, Edit::Home},     {SDLK_END, Edit::End},
};

// Looked up only while Ctrl is held; without it these letters arrive as typed text.
constexpr std::pair<SDL_Keycode, Edit> EditShortcuts[] = {
    {SDLK_a, Edit::SelectAll}, {SDLK_c, Edit::Copy}, {SDLK_x, Edit::Cut}, {SDLK_v, Edit::Paste}};

constexpr std::pair<Uint8, MouseButton> Buttons[] = {{SDL_BUTTON_LEFT, MouseButton::Left},
                                                     {SDL_BUTTON_RIGHT, MouseButton::Right},
                                                     {SDL_BUTTON_MIDDLE, MouseButton::Middle}};

template <class From, class To, std::size_t N>
std::optional<To> Translate(const std::pair<From, To> (&table)[N], From from) {
  for (const auto& [candidate, to] : table) {
    if (candidate == from) return to;
  }
  return std::nullopt;
}

// The order matters. On Dvorak the key in D's place is labelled E: place is asked first, so it
// walks as `Key::D`. The key in E's place is labelled with a full stop, which neither of the first
// two tables has, so the last one makes it `Key::E`.
std::optional<Key> KeyOf(const SDL_Keysym& symbol) {
  if (const auto key = Translate(KeysByPlace, symbol.scancode)) return key;
  if (const auto key = Translate(KeysByLabel, symbol.sym)) return key;
  return Translate(LettersByPlace, symbol.scancode);
}

void OnKey(const SDL_KeyboardEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  // Auto-repeat does not count as a new press here, but it does reach the edits below, so that a
  // held Backspace goes on deleting.
  if (const auto key = KeyOf(event.keysym); key && !event.repeat) {
    InputFeed::SetKey(Input::IsTouchDevice() && key == Key::Escape ? Key::Back : *key, down);
  }
  // Edits happen on the press alone; a release has done its work once the key's state is set.
  if (!down || !TextEntry::Active()) return;
  auto edit = Translate(EditKeys, event.keysym.sym);
  // Plain editing keys go first, so Ctrl with Left is still `Left`.
  if (!edit && (event.keysym.mod & KMOD_CTRL)) edit = Translate(EditShortcuts, event.keysym.sym);
  if (edit) InputFeed::Edit({.kind = *edit, .selecting = (event.keysym.mod & KMOD_SHIFT) != 0});
}

// Takes the middle of the unit, so that a position lies inside the picture and not on its edge.
// With a density of 2 and a height of 720, y = 0 becomes 1 from the top and thus 719; y = 359
// becomes 719 from the top and thus 1.
Vec2 ToPixels(int x, int y) {
  const Vec2 fromTop = (Vec2(x, y) + 0.5f) * Window::PixelDensity();
  return {fromTop.x, static_cast<float>(Display::Size().y) - fromTop.y};
}

void OnMouseMotion(const SDL_MouseMotionEvent& event) {
  const Vec2 position = ToPixels(event.x, event.y);
  // Only the position is scaled to pixels. The motion stays in SDL's units, with y turned to point
  // up.
  InputFeed::MoveMouse(position, Vec2(event.xrel, -event.yrel));
  // `state` holds the buttons that are down during the motion, so hovering moves no finger.
  if (Input::IsTouchDevice() && (event.state & SDL_BUTTON_LMASK)) {
    InputFeed::Finger({MouseFinger, Touch::Phase::Moved, position});
  }
}

void OnMouseButton(const SDL_MouseButtonEvent& event) {
  const std::optional<MouseButton> button = Translate(Buttons, event.button);
  if (!button) return;
  const bool down = event.state == SDL_PRESSED;
  const Vec2 position = ToPixels(event.x, event.y);
  // The position is brought up to date before the button changes, so that a click counts where it
  // was made. A click is no motion, hence the zero.
  InputFeed::MoveMouse(position, Vec2(0));
  InputFeed::SetButton(*button, down);
  if (Input::IsTouchDevice() && button == MouseButton::Left) {
    InputFeed::Finger({MouseFinger, down ? Touch::Phase::Began : Touch::Phase::Ended, position});
  }
}

void OnFinger(const SDL_TouchFingerEvent& event, Touch::Phase phase) {
  // Some systems report a laptop's touchpad as fingers too.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives fingers as fractions of the window, so the pixel density plays no part. On 1280 by
  // 720, (0.25, 0.25) becomes (320, 540).
  InputFeed::Finger({static_cast<int>(event.fingerId), phase, Vec2(event.x, 1 - event.y) * Vec2(Display::Size())});
}

void OnWindow(const SDL_WindowEvent& event, Engine& engine) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return engine.SetFocused(false);
    // Minimising suspends the engine only on a touch device; elsewhere it runs on behind the
    // minimised window.
    case SDL_WINDOWEVENT_MINIMIZED: return engine.SetSuspended(Input::IsTouchDevice());
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return engine.SetSuspended(false);
  }
}

// Event types without a case are dropped.
void Dispatch(const SDL_Event& event, Engine& engine) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return Application::Quit();
    case SDL_APP_WILLENTERBACKGROUND: return engine.SetSuspended(true);
    case SDL_APP_DIDENTERFOREGROUND: return engine.SetSuspended(false);
    case SDL_WINDOWEVENT: return OnWindow(event.window, engine);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return OnKey(event.key);
    // Finished text comes as `Insert`, and text that an input method is still composing as
    // `Compose`. A held letter repeats through here, not through `OnKey`.
    case SDL_TEXTINPUT: return InputFeed::Edit({Edit::Insert, event.text.text});
    case SDL_TEXTEDITING: return InputFeed::Edit({Edit::Compose, event.edit.text});
    case SDL_MOUSEMOTION: return OnMouseMotion(event.motion);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button);
    case SDL_MOUSEWHEEL: return InputFeed::Scroll(static_cast<float>(event.wheel.y));
    case SDL_FINGERDOWN: return OnFinger(event.tfinger, Touch::Phase::Began);
    case SDL_FINGERMOTION: return OnFinger(event.tfinger, Touch::Phase::Moved);
    case SDL_FINGERUP: return OnFinger(event.tfinger, Touch::Phase::Ended);
  }
}

}  // namespace

// SDL wants its events polled on the thread that started video.
void WindowEvents::Pump(Engine& engine) {
  const SDL_bool relative = Input::CursorLocked() && !Input::IsTouchDevice() ? SDL_TRUE : SDL_FALSE;
  // Compared first, so that SDL is asked to switch only when the wish has changed.
  if (SDL_GetRelativeMouseMode() != relative) SDL_SetRelativeMouseMode(relative);
  // Also delivers events that `PlaceWindowed` pumped earlier, which waited in SDL's queue.
  for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event, engine);
}
