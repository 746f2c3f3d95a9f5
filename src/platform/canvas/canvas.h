#pragma once

#include <string>
#include <vector>

#include "platform/canvas/ui_rect.h"

/// A layer of elements over the whole screen. Disabled, it neither draws nor catches the pointer, while the components
/// on it keep running.
class Canvas final : public Widget {
 public:
  enum class Scaling {
    /// The screen is always as high as the reference.
    MatchHeight,
    /// The screen is at least as wide and as high as the reference.
    Expand,
  };

  /// On a new node without a parent.
  static Canvas& Create(std::string name, int sortingOrder = 0);

  /// The running canvases, from the lowest to the topmost.
  static std::vector<Canvas*> InOrder();

  /// Pixels of the screen to one reference pixel.
  float Scale() const;

  void OnCreate() override;
  void OnDestroy() override;

  /// Higher orders draw on top and are first to catch the pointer.
  int sortingOrder = 0;
  Vec2 reference{1920, 1080};
  Scaling scaling = Scaling::MatchHeight;
  bool catchesPointer = true;
};

/// Fades an element with all below it, or shuts them off from the pointer.
class CanvasGroup final : public Widget {
 public:
  float alpha = 1;
  /// False: buttons, sliders and fields still catch the pointer, but do nothing.
  bool interactable = true;
  /// False: the pointer passes through.
  bool catchesPointer = true;
};
