/*
 * Turns the mouse and touches into calls on listeners and controls, and the graphics of all
 * canvases into an overlay. Drawing and hit testing share the walk of ForEachGraphic, so a pointer
 * meets what the eye sees on top. A pointer is moved before it presses or releases, because both
 * act on the position that the move has stored. The mouse has one Pointer for good, a finger has
 * one in the map from its first touch to its last.
 */
#include "platform/canvas/canvas_system.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/canvas/internal/painter.h"
#include "platform/canvas/pointer.h"
#include "platform/canvas/sprite.h"
#include "platform/input/input.h"
#include "platform/scene/resources.h"

namespace {

/// The running components of a type on a graphic's element and on those above it, nearest first.
template <class T>
std::vector<Ref<T>> AtOrAbove(const Graphic* graphic) {
  std::vector<Ref<T>> found;
  for (Node* node = graphic ? &graphic->Owner() : nullptr; node; node = node->Parent()) {
    node->TellComponents([&](Component& component) {
      // The cast also finds derived classes, so a Control counts as a PointerListener.
      if (T* wanted = dynamic_cast<T*>(&component)) found.push_back(wanted);
    });
  }
  return found;
}

/// The mouse, or one finger.
class Pointer {
 public:
  void MoveTo(Vec2 pixel) {
    const bool moved = pixel != position;
    position = pixel;
    // Tested even when the pointer rests, since elements may appear, move or vanish beneath it.
    Hover(AtOrAbove<PointerListener>(CanvasSystem::HitTest(position)));
    if (moved && pressed && pressed->Usable()) pressed->OnDrag(position);
  }

  void Press() {
    pressed = ControlBelow();
    const bool usable = pressed && pressed->Usable();
    // Comes before OnPress, so that its handler already finds the control selected.
    Control::Select(usable ? pressed.Get() : nullptr);
    if (usable) pressed->OnPress(position);
  }

  void Release() {
    const Ref<Control> control = std::exchange(pressed, nullptr);
    if (control) control->OnRelease();
    // A fresh hit test after OnRelease: a control that its handler has hidden gets no click.
    if (control && control == ControlBelow() && control->Usable()) control->OnClick();
  }

  void Leave() {
    if (const Ref<Control> control = std::exchange(pressed, nullptr)) control->OnRelease();
    Hover({});
  }

 private:
  using Listeners = std::vector<Ref<PointerListener>>;

  Ref<Control> ControlBelow() const {
    const auto controls = AtOrAbove<Control>(CanvasSystem::HitTest(position));
    return controls.empty() ? nullptr : controls.front();
  }

  void Hover(Listeners listeners) {
    // Exits are told before enters. When the pointer goes from A to its sibling B below a
    // listening P, the lists are {A, P} and {B, P}: A hears an exit, B an enter, and P nothing.
    const Listeners before = std::exchange(hovered, std::move(listeners));
    TellThoseNotIn(before, hovered, &PointerListener::OnPointerExit);
    TellThoseNotIn(hovered, before, &PointerListener::OnPointerEnter);
  }

  static void TellThoseNotIn(const Listeners& listeners, const Listeners& others, void (PointerListener::*event)()) {
    for (const Ref<PointerListener>& listener : listeners) {
      if (listener && std::ranges::find(others, listener) == others.end()) (listener.Get()->*event)();
    }
  }

  Vec2 position;
  Listeners hovered;
  Ref<Control> pressed;
};

Pointer mouse;
std::map<int, Pointer> fingers;
Overlay overlay;

void DispatchMouse() {
  // A held control is released without a click. In the frames that follow, nothing is pressed or
  // hovered any more, so leaving again tells no one.
  if (Input::IsTouchDevice() || Input::CursorLocked()) return mouse.Leave();
  mouse.MoveTo(Input::MousePosition());
  if (Input::Pressed(MouseButton::Left)) mouse.Press();
  // Checked after the press, so that a click within a single frame still counts.
  if (Input::Released(MouseButton::Left)) mouse.Release();
}

void DispatchTouch(const Touch& touch) {
  Pointer& finger = fingers[touch.id];
  finger.MoveTo(touch.position);
  if (touch.phase == Touch::Phase::Began) finger.Press();
  if (touch.phase == Touch::Phase::Ended) finger.Release();
  if (touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Canceled) {
    // After Ended, the release has emptied `pressed`, and only the hovering is left to finish.
    // After Canceled, this also releases the control, without a click.
    finger.Leave();
    fingers.erase(touch.id);
  }
}

}  // namespace

void CanvasSystem::Start() {
  Resources::SetLoader<Sprite>(Sprite::Load);
  // Replaced rather than told to leave, so no control or listener is called.
  mouse = {};
  fingers.clear();
  Control::Select(nullptr);
}

void CanvasSystem::DispatchPointers() {
  DispatchMouse();
  for (const Touch& touch : Input::Touches()) DispatchTouch(touch);
}

const Overlay& CanvasSystem::BuildOverlay() {
  overlay.vertices.clear();
  overlay.indices.clear();
  overlay.batches.clear();
  Painter painter(overlay);
  ForEachGraphic([&](Graphic& graphic, const Placement& placement) { painter.Paint(graphic, placement); });
  return overlay;
}

Graphic* CanvasSystem::HitTest(Vec2 pixel) {
  Graphic* topmost = nullptr;
  ForEachGraphic([&](Graphic& graphic, const Placement& placement) {
    // The walk goes in drawing order, so the last match is the topmost.
    if (graphic.catchesPointer && placement.catchesPointer && placement.ContainsPixel(pixel)) topmost = &graphic;
  });
  return topmost;
}
