/*
 * Builds the basic screen parts and paints the white sprites that they share. The sprites are
 * computed texel by texel from a coverage function and kept in function statics, so each is
 * painted on its first request and tinted by the image that uses it. Shapes ignore the pointer
 * until `OnClick` turns that on and adds a button; `Clickable` adds a hover before doing the same.
 * The bar and the key cap nest a stretched child in a rounded panel.
 */
#include "ui/kit/ui_kit.h"

#include <algorithm>

#include "platform/canvas/label.h"
#include "ui/kit/ui_hover.h"

namespace UiKit {

namespace {

constexpr Color DarkPanel{0.08f, 0.09f, 0.11f, 0.9f};

/// A white square whose alpha is `alphaAt(offset)`, for each texel's offset from the centre.
template <class AlphaAt>
SpritePtr WhiteSprite(int side, AlphaAt alphaAt) {
  // Texel indices run from 0 to side - 1, so the centre of a 256 texel sprite is 127.5, between
  // two texels.
  const float centre = static_cast<float>(side - 1) / 2;
  const auto colorAt = [&](int x, int y) { return Colors::White.WithAlpha(alphaAt(Vec2(x, y) - centre)); };
  return Sprite::From(Texture::From(Bitmap::Paint({side, side}, colorAt)));
}

SpritePtr MakeRounded() {
  constexpr int Side = 96;
  constexpr float Radius = 28;
  SpritePtr sprite = WhiteSprite(Side, [](Vec2 offset) {
    // The distance to an inner square of half side 48 - 28 = 20, so only offsets beyond 20 count.
    // The middle of an edge, (47.5, 0), gives 28.5 - 27.5 = 1, opaque; the corner (47.5, 47.5)
    // gives 28.5 - 38.9, clamped to 0. In between, the clamp leaves an edge one texel soft.
    return Clamp01(Radius + 0.5f - Length(glm::max(glm::abs(offset) - (Side / 2.0f - Radius), 0.0f)));
  });
  // The border equals the radius, so slicing keeps the corners whole and stretches only the
  // straight parts. Change the two together.
  sprite->border = Vec4(Radius);
  sprite->pixelsPerUnit = 200;
  return sprite;
}

Image& Shape(UiRect& parent, std::string name, Color color, float size, const SpritePtr& sprite) {
  Image& image = Image::Create(parent, std::move(name), color);
  image.sprite = sprite;
  image.catchesPointer = false;
  image.Box().size = Vec2(size);
  return image;
}

}  // namespace

Canvas& ScreenCanvas(std::string name, int sortingOrder) {
  Canvas& canvas = Canvas::Create(std::move(name), sortingOrder);
  canvas.scaling = Canvas::Scaling::Expand;
  return canvas;
}

Screen DimmedScreen(std::string canvasName, int sortingOrder, std::string rootName, Color dim) {
  Canvas& canvas = ScreenCanvas(std::move(canvasName), sortingOrder);
  UiRect& root = UiStyle::Fill(Box(canvas, std::move(rootName)));
  return {canvas, root, Cover(root, "Dim", dim)};
}

UiRect& Box(UiRect& parent, std::string name) { return parent.AddChild(std::move(name)); }

Image& Cover(UiRect& parent, std::string name, Color color) {
  return UiStyle::Fill(Image::Create(parent, std::move(name), color));
}

Image& HitArea(UiRect& parent, std::string name) {
  return Image::Create(parent, std::move(name), Colors::White.WithAlpha(0));
}

Button& OnClick(Graphic& graphic, std::function<void()> action) {
  // Needed for shapes and rounded panels, which are made with this off and would otherwise get no
  // clicks.
  graphic.catchesPointer = true;
  return graphic.Owner().Add<Button>(std::move(action));
}

Button& Clickable(Graphic& graphic, std::function<void()> action, float hoverScale) {
  UiHover::On(graphic, hoverScale);
  return OnClick(graphic, std::move(action));
}

const SpritePtr& Circle() {
  static const SpritePtr sprite = WhiteSprite(256, [](Vec2 offset) { return Clamp01(127.5f - Length(offset)); });
  return sprite;
}

const SpritePtr& Glow() {
  static const SpritePtr sprite = WhiteSprite(256, [](Vec2 offset) { return SmoothStep(1 - Length(offset) / 127.5f); });
  return sprite;
}

const SpritePtr& Ring() {
  constexpr float Outer = 255;
  constexpr float Inner = 214.04f;
  // The product of an outer disc and the outside of an inner one: both factors are 1 within the
  // band, and either one falling to 0 clears the texel.
  static const SpritePtr sprite = WhiteSprite(
      512, [](Vec2 offset) { return Clamp01(Outer - Length(offset) + 0.5f) * Clamp01(Length(offset) - Inner + 0.5f); });
  return sprite;
}

const SpritePtr& RoundedSprite() {
  static const SpritePtr sprite = MakeRounded();
  return sprite;
}

Image& Disc(UiRect& parent, std::string name, Color color, float size) {
  return Shape(parent, std::move(name), color, size, Circle());
}

Image& RingImage(UiRect& parent, std::string name, Color color, float size) {
  return Shape(parent, std::move(name), color, size, Ring());
}

UiRect& KeyCap(UiRect& parent, std::string key, float height) {
  UiRect& cap = UiStyle::Rounded(parent, "Key", DarkPanel);
  const Label& caption = UiStyle::Fill(UiStyle::Text(cap, std::move(key), height / 2, Colors::White));
  // Half the height is left over around the caption, and the cap never gets narrower than a
  // square. At height 40, a caption 60 wide gives 80, while one 10 wide gives 40 rather than 30.
  cap.size = {std::max(caption.PreferredWidth() + height / 2, height), height};
  return cap;
}

Image& Bar(UiRect& parent, std::string name, VerticalGradient colors) {
  Image& fill =
      UiStyle::Fill(UiStyle::Rounded(UiStyle::Rounded(parent, std::move(name), DarkPanel), "Fill", Colors::White));
  fill.gradient = colors;
  return fill;
}

// Moves only the right anchor, so the fill must still be stretched without insets, as `Bar` leaves
// it. A fraction of 0.25 ends it at a quarter of the track, and values outside 0..1 are clamped.
void SetBar(Image& fill, float fraction) { fill.Box().anchorMax.x = Clamp01(fraction); }

}  // namespace UiKit
