/*
 * Draws glyphs as distance fields and packs them into shared texture pages. Prepare measures the
 * field with FieldOf, reserves a place on a shelf, writes the texels there and records page and
 * coordinates in the glyph. Pages are only ever added, so the raw page pointers in glyphs stay
 * valid.
 */
#include "platform/text/internal/glyph_atlas.h"

#include <algorithm>

#include "platform/text/internal/distance_field.h"

namespace GlyphAtlas {

namespace {

/// Holds all of a Latin language, or about 400 hanzi.
const IVec2 PageSize{2048, 1024};
constexpr int Oversampling = 2;

/// Fills pages shelf by shelf, from the bottom left.
class Shelves {
 public:
  /// On the last of `pages`.
  IVec2 Reserve(IVec2 size) {
    // The step to a new shelf comes first, so that the height check below sees the row where the
    // glyph would really go.
    if (next.x + size.x > PageSize.x) next = {0, shelfTop};
    if (pages.empty() || next.y + size.y > PageSize.y) {
      pages.push_back(Texture::SingleChannel(PageSize));
      next = {0, 0};
      shelfTop = 0;
    }
    const IVec2 at = next;
    next.x += size.x;
    // The open shelf has nothing above it yet, so a taller glyph may still raise its top.
    shelfTop = std::max(shelfTop, at.y + size.y);
    return at;
  }

  std::vector<TexturePtr> pages;

 private:
  IVec2 next;
  int shelfTop = 0;
};

/// Never freed, like the glyphs that point into it.
Shelves& shelves = *new Shelves;

}  // namespace

Rect FieldOf(const Glyph& glyph) {
  constexpr float Texels = TexelsPerEm;
  constexpr float Spread = SpreadTexels;
  return {(glm::floor(glyph.ink.min * Texels) - Spread) / Texels,
          (glm::ceil(glyph.ink.max * Texels) + Spread) / Texels};
}

std::vector<std::uint8_t> FieldTexels(const Glyph& glyph) {
  const Rect field = FieldOf(glyph);
  // FieldOf lies on whole texels, and scaling by 64, a power of two, is exact, so the conversion
  // cuts nothing off. A left edge at -7/64 em puts the pen at texel 7.
  const IVec2 pen(-field.min * float{TexelsPerEm});
  const IVec2 fine = IVec2(field.Size() * float{TexelsPerEm}) * Oversampling;
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(fine.x) * fine.y);
  glyph.typeface->Rasterise(glyph, TexelsPerEm * Oversampling, pen * Oversampling, fine, coverage);
  return HalfSizeDistanceField(coverage, fine, SpreadTexels);
}

void Prepare(Glyph& glyph) {
  if (glyph.page) return;
  const IVec2 size(FieldOf(glyph).Size() * float{TexelsPerEm});
  const IVec2 at = shelves.Reserve(size);
  // The last page is looked up after Reserve, which may have just added it.
  shelves.pages.back()->Write(at, size, FieldTexels(glyph));
  glyph.page = shelves.pages.back().get();
  glyph.uv = {Vec2(at) / Vec2(PageSize), Vec2(at + size) / Vec2(PageSize)};
}

// The page must be one that Prepare has given to a glyph; the search result is used without a
// check for the end.
TexturePtr Share(const Texture* page) { return *std::ranges::find(shelves.pages, page, &TexturePtr::get); }

}  // namespace GlyphAtlas
