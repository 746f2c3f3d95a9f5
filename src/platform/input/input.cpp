/*
 * Gathers input as it arrives and serves it one frame at a time. `InputFeed` writes to
 * `state.gathering`, `Input` reads `state.frame`, and `Latch` hands the first over to the second,
 * so what is fed between two latches stays out of sight until the next one. Touches pass through a
 * queue of their own in `Fingers`, which may hold a report back for a later frame. The cursor lock
 * takes neither path and changes at once.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <bitset>
#include <utility>
#include <vector>

#include "platform/input/internal/input_feed.h"

namespace {

template <class Id>
struct Switches {
  std::bitset<static_cast<std::size_t>(Id::Count)> down, pressed, released;

  void Set(Id id, bool isDown) {
    const auto bit = static_cast<std::size_t>(id);
    // Repeats of the same state are dropped, so a key that reports down again while held is not
    // pressed anew.
    if (down[bit] == isDown) return;
    down[bit] = isDown;
    (isDown ? pressed : released)[bit] = true;
  }
  void ReleaseAll() {
    // Must come before the reset, which forgets what was down.
    released |= down;
    down.reset();
  }
  // A tap that began and ended between two latches has left `down` already, but `pressed` still
  // makes it held for that frame.
  bool Held(Id id) const { return (down | pressed)[static_cast<std::size_t>(id)]; }
  bool Pressed(Id id) const { return pressed[static_cast<std::size_t>(id)]; }
  bool Released(Id id) const { return released[static_cast<std::size_t>(id)]; }
};

struct Desk {
  Switches<Key> keys;
  Switches<MouseButton> buttons;
  Vec2 mousePosition;
  Vec2 mouseDelta;
  float wheel = 0;
  std::vector<TextEdit> edits;

  /// What carries over into the next frame.
  Desk Lasting() const { return {.keys = {keys.down}, .buttons = {buttons.down}, .mousePosition = mousePosition}; }
};

bool IsOver(const Touch& touch) { return touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Canceled; }

/// Shows each touch's beginning and its end in frames of their own, however quick the tap.
class Fingers {
 public:
  void Report(Touch touch) { reports.push_back(touch); }

  // Drops the waiting reports, so a touch whose beginning still waits is never listed.
  void CancelAll() {
    reports.clear();
    for (const Touch& touch : touches) Report({touch.id, Touch::Phase::Canceled, touch.position});
  }

  // Ended touches have had their frame and go first; the rest rest until a report says otherwise.
  // A tap that reports Began, Moved and Ended before one latch shows Began in that frame. The
  // other two wait, and the next latch applies both, so the second frame shows Ended.
  void Latch() {
    std::erase_if(touches, IsOver);
    for (Touch& touch : touches) touch.phase = Touch::Phase::Stationary;
    std::vector<Touch> postponed;
    for (const Touch& report : reports) {
      // A report also waits behind an earlier one of its id, which keeps a touch's reports in
      // order.
      const bool queuedBehind = std::ranges::find(postponed, report.id, &Touch::id) != postponed.end();
      if (queuedBehind || !Apply(report)) postponed.push_back(report);
    }
    reports = std::move(postponed);
  }

  std::span<const Touch> All() const { return touches; }

 private:
  /// False when the report must wait for the next frame.
  bool Apply(const Touch& report) {
    const auto known = std::ranges::find(touches, report.id, &Touch::id);
    // An unknown id can only begin. Its other reports count as dealt with and vanish, such as a
    // cancel for a touch that was already over.
    if (known == touches.end()) {
      if (report.phase == Touch::Phase::Began) touches.push_back(report);
      return true;
    }
    if (known->phase == Touch::Phase::Began || IsOver(*known)) return false;
    *known = report;
    return true;
  }

  std::vector<Touch> touches;
  std::vector<Touch> reports;
};

struct State {
  bool touchDevice = false;
  bool cursorLocked = false;
  Desk gathering;
  Desk frame;
  Fingers fingers;
} state;

}  // namespace

namespace Input {

bool IsTouchDevice() { return state.touchDevice; }
bool Held(Key key) { return state.frame.keys.Held(key); }
bool Pressed(Key key) { return state.frame.keys.Pressed(key); }
bool Held(MouseButton button) { return state.frame.buttons.Held(button); }
bool Pressed(MouseButton button) { return state.frame.buttons.Pressed(button); }
bool Released(MouseButton button) { return state.frame.buttons.Released(button); }
Vec2 MousePosition() { return state.frame.mousePosition; }
Vec2 MouseDelta() { return state.frame.mouseDelta; }
float Wheel() { return state.frame.wheel; }
// The span views the live list, so it must not be kept past the next `Latch` or `Reset`.
std::span<const Touch> Touches() { return state.fingers.All(); }
std::span<const TextEdit> TextEdits() { return state.frame.edits; }
bool CursorLocked() { return state.cursorLocked; }
void SetCursorLocked(bool locked) { state.cursorLocked = locked; }

}  // namespace Input

namespace InputFeed {

void Reset(bool touchDevice) { state = {.touchDevice = touchDevice}; }

void SetKey(Key key, bool down) {
  // Lets a key through when both sides agree: Back on a touch device, or any other key elsewhere.
  if (state.touchDevice == (key == Key::Back)) state.gathering.keys.Set(key, down);
}

void SetButton(MouseButton button, bool down) {
  if (!state.touchDevice) state.gathering.buttons.Set(button, down);
}

void MoveMouse(Vec2 position, Vec2 delta) {
  if (state.touchDevice) return;
  state.gathering.mousePosition = position;
  // Movements add up until the latch, while the position keeps the latest value.
  state.gathering.mouseDelta += delta;
}

void Scroll(float notches) {
  if (!state.touchDevice) state.gathering.wheel += notches;
}

void Edit(TextEdit edit) { state.gathering.edits.push_back(std::move(edit)); }

void Finger(Touch touch) { state.fingers.Report(touch); }

void ReleaseAll() {
  state.gathering.keys.ReleaseAll();
  state.gathering.buttons.ReleaseAll();
  state.fingers.CancelAll();
}

void Latch() {
  // `Lasting` is evaluated before the exchange moves the old contents out, so held keys and the
  // mouse position survive while presses, movement, wheel and edits start empty.
  state.frame = std::exchange(state.gathering, state.gathering.Lasting());
  state.fingers.Latch();
}

}  // namespace InputFeed
