/*
 * Paints a sprite or a plain rectangle as quads of a Painter. Image::Paint chooses the way: up to
 * nine quads for a sliced sprite with a border, up to four for a radial fill, otherwise one. The
 * brush must have its mipmap before the first quad, because each quad copies it into its vertices.
 */
#include "platform/canvas/image.h"

#include <algorithm>

#include "platform/canvas/internal/painter.h"

namespace {

Rect WithProportions(Rect area, Vec2 proportions, Vec2 pivot) {
  // An area of 200x100 and a picture of 50x50 give the room (4, 2), so the size is 100x100. With a
  // pivot of 0.5, the 100 left over in width is split into 50 on either side.
  const Vec2 room = area.Size() / proportions;
  const Vec2 size = proportions * std::min(room.x, room.y);
  const Vec2 min = area.min + (area.Size() - size) * pivot;
  return {min, min + size};
}

void PaintSliced(Painter& painter, Painter::Brush brush, Rect area, const Sprite& sprite, float multiplier) {
  const Vec2 texels(sprite.texture->Size());
  const Vec2 low(sprite.border[0], sprite.border[1]);
  const Vec2 high(sprite.border[2], sprite.border[3]);
  // Borders that the area has no room for shrink until they meet.
  const Vec2 scale = glm::min(Vec2(Sprite::DefaultPixelsPerUnit / (sprite.pixelsPerUnit * multiplier)),
                              area.Size() / glm::max(low + high, 1.0f));
  // The borders choose the mipmap: a squeezed middle would pick a coarser one, and its outline would blur.
  brush.detail = painter.MipLevel(1.0f / scale);
  // In an area 100 wide, borders of 10 texels at scale 1 cut at 0, 10, 90 and 100. On a texture 40
  // wide, the matching uvs are 0, 0.25, 0.75 and 1.
  const std::array<Vec2, 4> cuts{area.min, area.min + low * scale, area.max - high * scale, area.max};
  const std::array<Vec2, 4> uvCuts{Vec2(0), low / texels, 1.0f - high / texels, Vec2(1)};

  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [&](const std::array<Vec2, 4>& at) {
        return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
      };
      const Vec2 size = cell(cuts).Size();
      // A border of zero makes an empty row or column, and borders that meet leave an empty
      // middle.
      if (size.x > 0 && size.y > 0) painter.Quad(brush, cell(cuts).Corners(), cell(uvCuts).Corners());
    }
  }
}

/// Where the unit square's edge lies from its centre after a fraction of a turn, clockwise from straight down.
Vec2 SquareEdgeAt(float turn) {
  const Vec2 direction(-std::sin(2 * Pi * turn), -std::cos(2 * Pi * turn));
  // Dividing by the larger component pushes the point from a circle out to the square. A turn of 0
  // gives (0.5, 0), 0.125 the corner (0, 0), and 0.25 the point (0, 0.5).
  return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

void PaintRadial(Painter& painter, const Painter::Brush& brush, Rect area, float fill) {
  constexpr float Eighth = 0.125f;
  for (int quarter = 0; quarter < 4 && static_cast<float>(quarter) / 4 < fill; ++quarter) {
    const float start = static_cast<float>(quarter) / 4;
    // Each quad goes from the centre by way of a corner of the square, which must be a vertex or
    // it would be cut off. With a fill of 0.3, the second quarter starts at 0.25 and both later
    // points stop at 0.3, leaving a triangle.
    const std::array<Vec2, 4> uvs{Vec2(0.5f), SquareEdgeAt(start), SquareEdgeAt(std::min(start + Eighth, fill)),
                                  SquareEdgeAt(std::min(start + 2 * Eighth, fill))};
    std::array<Vec2, 4> corners;
    std::ranges::transform(uvs, corners.begin(), [&](Vec2 uv) { return area.PointAt(uv); });
    painter.Quad(brush, corners, uvs);
  }
}

}  // namespace

Image& Image::Create(UiRect& parent, std::string name, Color color) {
  Image& image = parent.AddChild(std::move(name)).Owner().Add<Image>();
  image.color = color;
  return image;
}

void Image::Paint(Painter& painter, Rect area) {
  // Without this, the divisions by the area's size below could divide by zero.
  if (area.Size().x <= 0 || area.Size().y <= 0) return;
  Painter::Brush brush{.texture = sprite ? sprite->texture.get() : nullptr, .color = color};
  if (brush.texture) {
    if (mode == Mode::Sliced && sprite->border != Vec4(0)) {
      return PaintSliced(painter, brush, area, *sprite, pixelsPerUnitMultiplier);
    }
    // Shrunk before the mipmap is chosen, which depends on the final size.
    if (keepsAspect) area = WithProportions(area, brush.texture->Size(), Box().pivot);
    brush.detail = painter.MipLevel(Vec2(brush.texture->Size()) / area.Size());
  }
  if (mode == Mode::Radial) return PaintRadial(painter, brush, area, fill);
  painter.Quad(brush, area.Corners(), Painter::WholeTexture);
}
