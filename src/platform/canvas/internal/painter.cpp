/*
 * Paints one graphic at a time into an overlay. Paint stores the placement, tint and shadow, then
 * calls the graphic's own Paint, which calls back into Quad and MipLevel. Those two read the
 * stored state, so they may only be called from within such a painting. Quad turns corners into
 * pixels and appends vertices and indices, while BatchFor decides which batch they count towards.
 */
#include "platform/canvas/internal/painter.h"

#include <algorithm>
#include <span>

#include "platform/scene/resources.h"

namespace {

/// A picture is shrunk up to 2 / MipBias times before the next mipmap takes over: sharp, and not yet jagged.
constexpr float MipBias = 1.2f;
constexpr float MostTexelsPerPixel = 1024;

void Shade(std::span<Overlay::Vertex> vertices, const VerticalGradient& gradient) {
  if (vertices.empty()) return;
  // Measured over all the vertices given, so one gradient runs over a whole text and does not
  // start anew with each letter.
  const auto [lowest, highest] =
      std::ranges::minmax(vertices, {}, [](const Overlay::Vertex& vertex) { return vertex.position.y; });
  for (Overlay::Vertex& vertex : vertices) {
    const float height = InverseLerp(lowest.position.y, highest.position.y, vertex.position.y);
    vertex.color = Color32::From(vertex.color.ToColor() * gradient.At(height));
  }
}

}  // namespace

Painter::Painter(Overlay& target) : overlay(target), imageMaterial(Resources::Load<Material>("UI/Image")) {}

void Painter::Paint(Graphic& graphic, const Placement& where) {
  // An invisible graphic is not asked to paint, so a label does not lay out its text for it.
  if (graphic.color.a * graphic.tint.a * where.alpha <= 0) return;
  placement = &where;
  tint = graphic.tint;
  shadow = graphic.shadow;
  if (shadow) graphic.Paint(*this, where.area);
  shadow.reset();

  // Counted after the shadow's pass, so that the gradient leaves the shadow's vertices alone.
  const std::size_t first = overlay.vertices.size();
  graphic.Paint(*this, where.area);
  if (graphic.gradient) Shade(std::span(overlay.vertices).subspan(first), *graphic.gradient);
}

float Painter::MipLevel(Vec2 density) const {
  const float texelsPerPixel = std::max(density.x, density.y) / Length(Vec2(placement->toScreen[0]));
  // At a screen scale of 1, a density of 4 gives log2(4.8), about 2.26, so level 2. A density of
  // 1.5 gives log2(1.8), so level 0. The lower bound keeps enlarged pictures at level 0.
  return std::floor(std::log2(std::clamp(texelsPerPixel * MipBias, 1.0f, MostTexelsPerPixel)));
}

void Painter::Quad(const Brush& brush, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs) {
  // The shadow has its own colour but also the brush's alpha, so it fades along with each glyph.
  Color color = (shadow ? shadow->color.WithAlpha(shadow->color.a * brush.color.a) : brush.color) * tint;
  color.a *= placement->alpha;
  const Color32 packed = Color32::From(color);
  const Vec2 offset = shadow ? shadow->offset : Vec2(0);

  // Must come before the indices are added: a new batch takes their present count as its start.
  BatchFor(brush).indexCount += 6;
  const auto first = static_cast<std::uint32_t>(overlay.vertices.size());
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) overlay.indices.push_back(first + corner);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 pixel = TransformPoint(placement->toScreen, Vec3(corners[i] + offset, 0));
    overlay.vertices.push_back({pixel, uvs[i], Vec4(brush.detail, 0, 0, 0), packed});
  }
}

Overlay::Batch& Painter::BatchFor(const Brush& brush) {
  const Material* material = brush.material ? brush.material : imageMaterial.get();
  if (!overlay.batches.empty()) {
    Overlay::Batch& last = overlay.batches.back();
    // Only the last batch can be joined. Joining an earlier one would draw this quad beneath
    // whatever was painted in between.
    if (last.material == material && last.texture == brush.texture && last.clip == placement->clip) return last;
  }
  overlay.batches.push_back(
      {material, brush.texture, placement->clip, static_cast<std::uint32_t>(overlay.indices.size())});
  return overlay.batches.back();
}
