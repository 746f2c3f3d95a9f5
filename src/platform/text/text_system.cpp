#include "platform/text/text_system.h"

#include <sstream>

#include "platform/scene/resources.h"
#include "platform/text/font.h"
#include "platform/text/internal/text_material.h"
#include "platform/text/utf8.h"

namespace {

/// About a millisecond of hanzi.
constexpr int GlyphsPerFrame = 2;

constexpr std::string_view FontList = "Fonts/fonts";

/// From "FAMILY[:STYLE] [+WEIGHT] [*SCALE]".
Font::Link ParseLink(const std::string& text) {
  Font::Link link{std::string(Utf8::Trim(std::string_view(text).substr(0, text.find_first_of("+*"))))};
  if (const auto at = text.find('+'); at != std::string::npos) std::istringstream(text.substr(at + 1)) >> link.weight;
  if (const auto at = text.find('*'); at != std::string::npos) std::istringstream(text.substr(at + 1)) >> link.scale;
  return link;
}

/// Adds the links on the list's line "PATH = LINK, LINK, …", where "@PATH" stands for all the links of another line.
void AddLinks(const std::string& list, std::string_view path, std::vector<Font::Link>& chain) {
  std::istringstream lines(list);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string field;
    if (!std::getline(fields, field, '=') || Utf8::Trim(field) != path) continue;
    while (std::getline(fields >> std::ws, field, ',')) {
      if (field.starts_with('@')) {
        AddLinks(list, Utf8::Trim(field).substr(1), chain);
      } else {
        chain.push_back(ParseLink(field));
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
