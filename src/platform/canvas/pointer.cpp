/*
 * Passes enter and exit on to optional functions, and holds the single selection that all controls
 * share.
 */
#include "platform/canvas/pointer.h"

#include "platform/canvas/canvas.h"

void PointerWatch::OnPointerEnter() {
  if (onEnter) onEnter();
}

void PointerWatch::OnPointerExit() {
  if (onExit) onExit();
}

namespace {

Ref<Control> selected;

}  // namespace

bool Control::Selected() const { return selected.Get() == this; }

void Control::Select(Control* control) { selected = control; }

bool Control::Usable() const {
  if (!Running() || !interactable) return false;
  for (const Node* node = &Owner(); node; node = node->Parent()) {
    const auto* group = node->Get<CanvasGroup>();
    // One running group that is not interactable is enough, on the control's own node or at any
    // height above it.
    if (group && group->Running() && !group->interactable) return false;
  }
  return true;
}
