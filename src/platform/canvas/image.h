#pragma once

#include <string>

#include "platform/canvas/graphic.h"
#include "platform/canvas/sprite.h"

/// A sprite over its element; without one, a plain rectangle. For a bare texture use `Sprite::From`.
class Image final : public Graphic {
 public:
  enum class Mode {
    Simple,
    /// Stretches all but the sprite's border.
    Sliced,
    /// Shows `fill` of a full turn, clockwise from straight down.
    Radial,
  };

  /// On a new element.
  static Image& Create(UiRect& parent, std::string name, Color color = Colors::White);

  void Paint(Painter& painter, Rect area) override;

  SpritePtr sprite;
  Mode mode = Mode::Simple;
  /// Shrinks an image that is not sliced to its sprite's proportions, towards the pivot.
  bool keepsAspect = false;
  /// Above 1, a sliced image has a finer border.
  float pixelsPerUnitMultiplier = 1;
  float fill = 1;
};
