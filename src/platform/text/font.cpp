#include "platform/text/font.h"

#include <algorithm>
#include <deque>

#include "platform/scene/resources.h"
#include "platform/text/internal/glyph_atlas.h"
#include "platform/text/utf8.h"

namespace {

std::deque<std::pair<FontPtr, char32_t>> waiting;

Glyph* GlyphIn(const Font::Link& link, char32_t character) {
  Typeface* typeface = Typeface::Find(link.pattern);
  return typeface ? typeface->GlyphFor(character) : nullptr;
}

}  // namespace

FontPtr Font::From(std::string name, std::vector<Link> chain) {
  const auto installed = [](const Link& link) { return Typeface::Find(link.pattern) != nullptr; };
  // The later links stay unopened until a character needs them: the large ones are at the end.
  chain.erase(chain.begin(), std::ranges::find_if(chain, installed));
  if (chain.empty()) return nullptr;
  auto font = std::make_shared<Font>();
  font->name = std::move(name);
  font->chain = std::move(chain);
  return font;
}

FontPtr Font::BuiltIn() { return Resources::Load<Font>("Fonts/BuiltIn"); }

const Font::Link& Font::LinkFor(char32_t character) const {
  if (IsInvisible(character)) return chain.front();
  const auto found = std::ranges::find_if(chain, [&](const Link& link) { return GlyphIn(link, character); });
  return found == chain.end() ? chain.front() : *found;
}

bool Font::HasGlyph(char32_t character) const {
  return IsInvisible(character) || GlyphIn(LinkFor(character), character);
}

void Font::Warm(std::string_view text) {
  std::u32string characters = Utf8::Decode(text);
  std::ranges::sort(characters);
  characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
  for (const char32_t character : characters) waiting.emplace_back(shared_from_this(), character);
}

void Font::WarmNext(int glyphs) {
  for (; glyphs > 0 && !waiting.empty(); waiting.pop_front()) {
    const auto& [font, character] = waiting.front();
    Glyph* glyph = GlyphIn(font->LinkFor(character), character);
    if (!glyph || glyph->page) continue;
    GlyphAtlas::Prepare(*glyph);
    --glyphs;
  }
}
