#include "platform/canvas/label.h"

#include "platform/canvas/internal/painter.h"
#include "platform/text/internal/glyph_atlas.h"
#include "platform/text/internal/text_material.h"

Label& Label::Create(UiRect& parent, std::string name) {
  Label& label = parent.AddChild(std::move(name)).Owner().Add<Label>();
  label.catchesPointer = false;
  return label;
}

const TextLayout& Label::Layout() { return LayoutIn(Box().Area()); }

const TextLayout& Label::LayoutIn(Rect area) {
  if (cache.Refresh(*this, area)) LaidOut.Raise(cache.layout);
  return cache.layout;
}

void Label::Paint(Painter& painter, Rect area) {
  const MaterialPtr lettersMaterial = material ? material : PlainTextMaterial();
  for (const PlacedGlyph& placed : LayoutIn(area).glyphs) {
    const float alpha = color.a * placed.alpha;
    if (placed.picture) {
      painter.Quad({.texture = placed.picture, .color = Colors::White.WithAlpha(alpha)}, placed.corners,
                   Rect{{0, 0}, {1, 1}}.Corners());
      continue;
    }
    GlyphAtlas::Prepare(*placed.glyph);
    const Color ink = placed.color ? placed.color->WithAlpha(placed.color->a * alpha) : color.WithAlpha(alpha);
    painter.Quad({lettersMaterial.get(), placed.glyph->page, ink, placed.weight}, placed.corners,
                 placed.glyph->uv.Corners());
  }
}
