/*
 * Lays out text through a cache and paints a quad for each glyph or inline picture; Layout and
 * Paint share LayoutIn, so LaidOut is raised by whichever first needs the fresh layout.
 */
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
      // One side stands for both axes when the mipmap is chosen.
      const float side = Distance(placed.corners[0], placed.corners[1]);
      const float level = painter.MipLevel(Vec2(placed.picture->Size()) / side);
      // White, so that a picture keeps its own colours and takes only the alpha of the text.
      painter.Quad({nullptr, placed.picture, Colors::White.WithAlpha(alpha), level}, placed.corners,
                   Painter::WholeTexture);
      continue;
    }
    GlyphAtlas::Prepare(*placed.glyph);
    // A glyph's own colour replaces the label's, but the label's alpha still counts: 0.5 on both
    // gives 0.25.
    const Color ink = placed.color ? placed.color->WithAlpha(placed.color->a * alpha) : color.WithAlpha(alpha);
    painter.Quad({lettersMaterial.get(), placed.glyph->page, ink, placed.weight}, placed.corners,
                 placed.glyph->uv.Corners());
  }
}
