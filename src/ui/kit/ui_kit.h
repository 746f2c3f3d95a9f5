#pragma once

#include <functional>
#include <string>

#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "ui/kit/ui_style.h"

/// The plain shapes and arrangements that screens are built from. Sizes are reference pixels: 1/1080 of the screen's
/// height.
namespace UiKit {

struct Screen {
  Canvas& canvas;
  /// Covers the canvas: show and hide this.
  UiRect& root;
  /// Darkens the game, and keeps the pointer from what lies behind.
  Image& dim;
};

/// The canvas of a screen. On a screen narrower than 16:9 it shrinks as a whole, so that nothing runs off the sides.
Canvas& ScreenCanvas(std::string name, int sortingOrder);
/// A screen's canvas with a root and its dim.
Screen DimmedScreen(std::string canvasName, int sortingOrder, std::string rootName, Color dim);

/// An element that shows nothing.
UiRect& Box(UiRect& parent, std::string name);
/// A plain rectangle that covers its parent and catches the pointer.
Image& Cover(UiRect& parent, std::string name, Color color);
/// An invisible rectangle that catches the pointer.
Image& HitArea(UiRect& parent, std::string name);

/// Hangs the element by the same point of itself as of its parent.
template <class Element>
Element& At(Element& element, Vec2 anchor, Vec2 position, Vec2 size) {
  return UiStyle::Place(element, anchor, anchor, position, size);
}

/// The same, keeping the element's size.
template <class Element>
Element& At(Element& element, Vec2 anchor, Vec2 position) {
  return At(element, anchor, position, static_cast<UiRect&>(element).size);
}

/// Makes the graphic catch the pointer, and run the action when it is clicked.
Button& OnClick(Graphic& graphic, std::function<void()> action);
/// `OnClick`, with a `UiHover` that swells the graphic.
Button& Clickable(Graphic& graphic, std::function<void()> action, float hoverScale);

/// White sprites, made once and shared.
const SpritePtr& Circle();
const SpritePtr& Glow();
const SpritePtr& Ring();
const SpritePtr& RoundedSprite();

/// These do not catch the pointer.
Image& Disc(UiRect& parent, std::string name, Color color, float size);
Image& RingImage(UiRect& parent, std::string name, Color color, float size);

/// A dark, rounded key with a caption.
UiRect& KeyCap(UiRect& parent, std::string key, float height);
/// Returns the bar's fill; the caller places that one's parent.
Image& Bar(UiRect& parent, std::string name, VerticalGradient colors);
void SetBar(Image& fill, float fraction);

}  // namespace UiKit
