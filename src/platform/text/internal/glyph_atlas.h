#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/texture.h"
#include "platform/text/internal/typeface.h"

/// The distance fields of all typefaces' glyphs, on shared pages: texts in different fonts draw in one batch, and a
/// text material suits every font.
namespace GlyphAtlas {

/// Shaders/Include/Text.glsl repeats these.
inline constexpr int TexelsPerEm = 64;
inline constexpr int SpreadTexels = 10;

/// What the glyph's field covers, in em from the pen: its ink, and room for outlines and glows.
Rect FieldOf(const Glyph& glyph);
/// The glyph's distance field as its page holds it: the texels of `FieldOf`, row by row from the bottom.
std::vector<std::uint8_t> FieldTexels(const Glyph& glyph);
/// Gives the glyph its page and place, unless it has them.
void Prepare(Glyph& glyph);
/// The owning pointer of a glyph's page.
TexturePtr Share(const Texture* page);

}  // namespace GlyphAtlas
