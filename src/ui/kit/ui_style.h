#pragma once

#include <functional>
#include <string>

#include "platform/canvas/image.h"

class Label;

/// Placing returns the element that it was given, be it a rectangle, an image or a label, so that calls nest:
/// `Label& title = Place(Notebook::Marker(…), …)`.
namespace UiStyle {

template <class Element>
Element& Place(Element& element, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
  UiRect& box = element;
  box.anchorMin = box.anchorMax = anchor;
  box.pivot = pivot;
  box.position = position;
  box.size = size;
  return element;
}

/// Covers the parent less these margins.
template <class Element>
Element& Fill(Element& element, float left, float bottom, float right, float top) {
  static_cast<UiRect&>(element).Stretch(left, bottom, right, top);
  return element;
}

template <class Element>
Element& Fill(Element& element, float inset = 0) {
  return Fill(element, inset, inset, inset, inset);
}

/// A panel with rounded corners; the caller sizes it.
Image& Rounded(UiRect& parent, std::string name, Color color, bool raycast = false);

/// Centred, in the display font.
Label& Text(UiRect& parent, std::string text, float size, Color color);
/// The same in gold.
Label& Title(UiRect& parent, std::string text, float size);
Image& YellowButton(UiRect& parent, std::string label, Vec2 size, std::function<void()> action);

}  // namespace UiStyle
