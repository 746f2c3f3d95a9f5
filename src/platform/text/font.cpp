/*
 * Picks the typeface that draws a character by walking a chain of links in order and asking each
 * for a glyph. From returns no font with an empty chain, so the first link can serve as the
 * fallback throughout. Warm and WarmNext share one queue: the first replaces it, the second moves
 * its glyphs into the atlas a few per call.
 */
#include "platform/text/font.h"

#include <algorithm>

#include "platform/scene/resources.h"
#include "platform/text/internal/glyph_atlas.h"
#include "platform/text/utf8.h"

namespace {

FontPtr warming;
/// Worked off from the back.
std::u32string waiting;

Glyph* GlyphIn(const Font::Link& link, char32_t character) {
  Typeface* typeface = Typeface::Find(link.pattern);
  return typeface ? typeface->GlyphFor(character) : nullptr;
}

}  // namespace

FontPtr Font::From(std::string name, std::vector<Link> chain) {
  const auto installed = [](const Link& link) { return Typeface::Find(link.pattern) != nullptr; };
  // The later links stay unopened until a character needs them: the large ones are at the end.
  chain.erase(chain.begin(), std::ranges::find_if(chain, installed));
  return chain.empty() ? nullptr : std::make_shared<Font>(Font{std::move(name), std::move(chain)});
}

FontPtr Font::BuiltIn() { return Resources::Load<Font>("Fonts/BuiltIn"); }

const Font::Link& Font::LinkFor(char32_t character) const {
  if (IsInvisible(character)) return chain.front();
  const auto draws = [&](const Link& link) {
    return link.leaves.find(character) == std::u32string::npos && GlyphIn(link, character);
  };
  const auto found = std::ranges::find_if(chain, draws);
  return found == chain.end() ? chain.front() : *found;
}

bool Font::HasGlyph(char32_t character) const {
  // LinkFor also falls back to the first link when nothing fits, so the glyph has to be looked up
  // again. The first link's glyph counts even for a character in its leaves, if no later link
  // draws it.
  return IsInvisible(character) || GlyphIn(LinkFor(character), character);
}

LineMetrics Font::Lines() const {
  const Font::Link& first = chain.front();
  const Typeface::Extents extents = Typeface::Find(first.pattern)->LineExtents();
  return {extents.ascender * first.scale, extents.descender * first.scale, extents.lineGap * first.scale};
}

void Font::Warm(FontPtr font, std::string_view text) {
  warming = std::move(font);
  // Without a font the queue is empty, which keeps WarmNext from reaching through a null pointer.
  waiting = warming ? Utf8::Decode(text) : U"";
  std::ranges::sort(waiting, std::greater());
  waiting.erase(std::unique(waiting.begin(), waiting.end()), waiting.end());
}

void Font::WarmNext(int glyphs) {
  for (; glyphs > 0 && !waiting.empty(); waiting.pop_back()) {
    Glyph* glyph = GlyphIn(warming->LinkFor(waiting.back()), waiting.back());
    // Characters with no glyph, or with one already on a page, leave the queue without using up
    // the allowance.
    if (!glyph || glyph->page) continue;
    GlyphAtlas::Prepare(*glyph);
    --glyphs;
  }
}
