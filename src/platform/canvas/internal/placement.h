#pragma once

#include <functional>
#include <optional>

#include "platform/canvas/graphic.h"

/// Where an element is on the screen, and what the elements above it have passed down.
struct Placement {
  Rect area;
  Mat4 toScreen;
  /// In pixels.
  std::optional<Rect> clip;
  float alpha = 1;
  bool catchesPointer = true;

  bool ContainsPixel(Vec2 pixel) const;
};

/// Visits the running graphics of all canvases in drawing order. The visitor must not change the scene.
void ForEachGraphic(const std::function<void(Graphic&, const Placement&)>& visit);
