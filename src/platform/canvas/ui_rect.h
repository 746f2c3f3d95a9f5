#pragma once

#include <string>

#include "platform/core/bounds.h"
#include "platform/scene/node.h"

/// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline const Vec2 TopLeft{0, 1};
inline const Vec2 Top{0.5f, 1};
inline const Vec2 TopRight{1, 1};
inline const Vec2 Left{0, 0.5f};
inline const Vec2 Center{0.5f, 0.5f};
inline const Vec2 Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0};
inline const Vec2 Bottom{0.5f, 0};
inline const Vec2 BottomRight{1, 0};
}  // namespace Anchor

/// An element's place within its parent's rectangle, in the canvas's reference pixels with y up. Its tilt and scale,
/// both about the pivot, are those of its node. Later siblings draw on top. Set the fields at any time.
class UiRect final : public PlatformComponent {
 public:
  /// A new element under this one: 100 × 100 at its centre.
  UiRect& AddChild(std::string name);
  UiRect* Parent() const;

  /// Covers the parent less these margins.
  void Stretch(float left, float bottom, float right, float top);
  /// In degrees, counter-clockwise.
  void SetTilt(float degrees) { Owner().SetLocalRotation(Euler(0, 0, degrees)); }
  void SetScale(float scale) { Owner().SetLocalScale(scale); }
  /// Shows or hides the element with all below it.
  void Show(bool shown) { Owner().SetActive(shown); }
  bool Shown() const { return Owner().Active(); }

  /// The rectangle as it stands, with the pivot at the origin.
  Rect Area() const;
  /// From the coordinates of `Area` to pixels of the screen.
  Mat4 ToScreen() const;
  Vec2 PointToScreen(Vec2 local) const;
  Vec2 PointFromScreen(Vec2 pixel) const;
  /// The upright box around the element, in pixels.
  Rect ScreenRect() const;
  bool ContainsPixel(Vec2 pixel) const { return Area().Contains(PointFromScreen(pixel)); }

  /// The same as `Area`, and the step of `ToScreen` to the parent, for a caller that knows the parent's area.
  Rect AreaWithin(Rect parentArea) const;
  Mat4 ToParent(Rect parentArea) const;

  /// Points of the parent, 0..1 from its bottom left. Apart, they stretch the element.
  Vec2 anchorMin = Anchor::Center;
  Vec2 anchorMax = Anchor::Center;
  Vec2 pivot = Anchor::Center;
  /// Of the pivot, from the anchors.
  Vec2 position;
  /// What the element has beyond the span of its anchors: with both at one point, its whole size.
  Vec2 size{100, 100};
  /// Nothing below the element is drawn, or catches the pointer, outside its `ScreenRect`.
  bool clips = false;
};

/// A component of an element. It stands in for the element wherever a `UiRect&` is wanted.
class Widget : public Component {
 public:
  UiRect& Box() const { return *Owner().Get<UiRect>(); }
  operator UiRect&() const { return Box(); }

  void SetTilt(float degrees) { Box().SetTilt(degrees); }
  void Show(bool shown) { Box().Show(shown); }
};
