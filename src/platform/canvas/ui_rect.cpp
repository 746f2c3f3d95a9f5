/*
 * Works out layout by walking up the parent chain on each call. An area comes from the parent's
 * area, and a screen matrix from the parent's matrix times one local step. Nothing is cached, so a
 * changed field shows in the next call.
 */
#include "platform/canvas/ui_rect.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/canvas/canvas.h"
#include "platform/system/display.h"

namespace {

/// A canvas covers the screen, and an element on no canvas has nothing around it.
Rect RootArea(const Node& root) {
  const Canvas* canvas = root.Get<Canvas>();
  // Half the screen in reference pixels: 1920 × 1080 at scale 2 gives 480 × 270.
  const Vec2 half = canvas ? Vec2(Display::Size()) / (2 * canvas->Scale()) : Vec2(0);
  return {-half, half};
}

}  // namespace

UiRect& UiRect::AddChild(std::string name) { return Owner().AddChild(std::move(name)).Add<UiRect>(); }

UiRect* UiRect::Parent() const { return Owner().Parent() ? Owner().Parent()->Get<UiRect>() : nullptr; }

void UiRect::Stretch(float left, float bottom, float right, float top) {
  anchorMin = Anchor::BottomLeft;
  anchorMax = Anchor::TopRight;
  // Negative, since the anchors already span the whole parent: margins of 10 left and 30 right
  // make a 200-wide parent's child 200 - 40 = 160 wide.
  size = -Vec2(left + right, bottom + top);
  // Uses the pivot as it is now, so a pivot changed afterwards shifts the element off its margins.
  position = Vec2(left, bottom) + size * pivot;
}

Rect UiRect::Area() const {
  const UiRect* parent = Parent();
  return parent ? AreaWithin(parent->Area()) : RootArea(Owner());
}

Rect UiRect::AreaWithin(Rect parentArea) const {
  const Vec2 whole = parentArea.Size() * (anchorMax - anchorMin) + size;
  return {-whole * pivot, whole * (1.0f - pivot)};
}

Mat4 UiRect::ToParent(Rect parentArea) const {
  const Vec2 at = parentArea.PointAt(glm::mix(anchorMin, anchorMax, pivot)) + position;
  return Compose(Vec3(at, 0), Owner().LocalRotation(), Owner().LocalScale());
}

Mat4 UiRect::ToScreen() const {
  if (const UiRect* parent = Parent()) return parent->ToScreen() * ToParent(parent->Area());
  const Canvas* canvas = Owner().Get<Canvas>();
  // The root's origin is the middle of the screen.
  return Compose(Vec3(Vec2(Display::Size()) / 2.0f, 0), Quat(), Vec3(canvas ? canvas->Scale() : 1));
}

Vec2 UiRect::PointToScreen(Vec2 local) const { return TransformPoint(ToScreen(), Vec3(local, 0)); }

Vec2 UiRect::PointFromScreen(Vec2 pixel) const {
  return TransformPoint(glm::affineInverse(ToScreen()), Vec3(pixel, 0));
}

Rect UiRect::ScreenRect() const {
  const Rect area = Area();
  const Bounds around = Bounds{Vec3(area.min, 0), Vec3(area.max, 0)}.Transformed(ToScreen());
  return {around.min, around.max};
}
