#pragma once

#include <optional>

#include "platform/canvas/ui_rect.h"
#include "platform/core/color.h"
#include "platform/text/vertical_gradient.h"

class Painter;

/// What an element shows. Set the fields at any time; disabled, it is hidden without hiding the elements below it.
class Graphic : public Widget {
 public:
  /// A copy of the graphic in another colour, drawn first.
  struct DropShadow {
    Color color;
    Vec2 offset;
  };

  virtual void Paint(Painter& painter, Rect area) = 0;

  Color color;
  /// Multiplies `color`, shadow and gradient included. A button sets it to show its state.
  Color tint = Colors::White;
  bool catchesPointer = true;
  std::optional<DropShadow> shadow;
  std::optional<VerticalGradient> gradient;
};
