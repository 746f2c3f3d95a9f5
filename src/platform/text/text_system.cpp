/*
 * Connects fonts and text materials to the resource system. A font's path is looked up in a text
 * list, whose entry becomes a chain of links that `Font` is made from. `Start` must run before
 * such resources are loaded; `WarmGlyphs` then spreads the preparing of glyphs over frames.
 */
#include "platform/text/text_system.h"

#include "platform/core/strings.h"
#include "platform/scene/resources.h"
#include "platform/text/font.h"
#include "platform/text/internal/text_material.h"
#include "platform/text/utf8.h"

namespace {

/// About a millisecond of hanzi.
constexpr int GlyphsPerFrame = 2;

constexpr std::string_view FontList = "Fonts/fonts";

/// From "FAMILY[:STYLE] [±WEIGHT] [*SCALE] [!CHARACTERS]".
Font::Link ParseLink(std::string_view text) {
  // "Some Sans:bold 0.02 *0.9" gives the pattern "Some Sans:bold", the weight 0.02 and the scale
  // 0.9. A word that reads as a number is always a weight, never part of the family.
  Font::Link link;
  for (const std::string_view word : Split(text, ' ')) {
    if (word.starts_with('*')) {
      link.scale = ParseFloat(word.substr(1)).value_or(1);
    } else if (word.starts_with('!')) {
      link.leaves += Utf8::Decode(word.substr(1));
    } else if (const auto weight = ParseFloat(word)) {
      link.weight = *weight;
    } else {
      link.pattern.append(link.pattern.empty() ? "" : " ").append(word);
    }
  }
  return link;
}

/// Adds the links on the list's line "PATH = LINK, LINK, …", where "@PATH" stands for all the links of another line.
void AddLinks(std::string_view list, std::string_view path, std::vector<Font::Link>& chain) {
  // The search goes on after a match, so several lines for one path add up in order.
  for (const std::string_view line : Split(list, '\n')) {
    const auto sides = Split(line, '=');
    if (sides.size() != 2 || Trim(sides[0]) != path) continue;
    for (const std::string_view field : Split(sides[1], ',')) {
      const std::string_view link = Trim(field);
      if (link.starts_with('@')) {
        // The other line's links land at this place in the chain. References must not form a
        // circle, since the recursion ends only at plain links.
        AddLinks(list, link.substr(1), chain);
      } else {
        chain.push_back(ParseLink(link));
      }
    }
  }
}

FontPtr LoadFont(std::string_view path) {
  std::vector<Font::Link> chain;
  if (const auto list = Resources::Load<TextAsset>(FontList)) AddLinks(list->text, path, chain);
  return Font::From(std::string(path), std::move(chain));
}

}  // namespace

void TextSystem::Start() {
  Resources::SetLoader<Font>(LoadFont);
  Resources::SetLoader<Material>(LoadTextMaterial);
}

void TextSystem::WarmGlyphs() { Font::WarmNext(GlyphsPerFrame); }
