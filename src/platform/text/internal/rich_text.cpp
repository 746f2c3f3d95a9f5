/*
 * Splits a text into characters that each carry the style in force where they stand. Parse walks
 * the text and offers each bracketed piece to Obey, which changes the parser's colours, weight or
 * pen position, or adds a picture. A piece that Obey refuses is shown as plain text, so mistyped
 * tags stay visible. Add stamps the current state on each character.
 */
#include "platform/text/internal/rich_text.h"

#include <charconv>
#include <utility>

#include "platform/core/strings.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/text/utf8.h"

namespace {

/// Lines break around it as they do around a picture.
constexpr char32_t ObjectReplacement = U'\uFFFC';

std::optional<std::string_view> Between(std::string_view text, std::string_view before, std::string_view after) {
  // The start is removed before the end is tested, so that one quotation mark cannot serve as both
  // the opening and the closing one.
  if (!text.starts_with(before)) return {};
  text.remove_prefix(before.size());
  if (!text.ends_with(after)) return {};
  text.remove_suffix(after.size());
  return text;
}

/// RRGGBB or RRGGBBAA.
std::optional<Color> ParseColor(std::string_view digits) {
  std::uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return {};
  if (digits.size() == 6) return Color::Hex(value);
  // The last two digits are the alpha: FF000080 splits into FF0000 and 128 / 255, about one half.
  if (digits.size() == 8) return Color::Hex(value >> 8).WithAlpha(static_cast<float>(value & 255) / 255);
  return {};
}

class Parser {
 public:
  explicit Parser(const Lettering& source) : lettering(source) {}

  std::vector<StyledCharacter> Parse() && {
    std::string_view rest = lettering.text;
    while (!rest.empty()) {
      const std::size_t close = lettering.richText && rest[0] == '<' ? rest.find('>') : std::string_view::npos;
      if (close != std::string_view::npos && Obey(rest.substr(1, close - 1))) {
        rest.remove_prefix(close + 1);
      } else {
        // The search begins at 1 so that a bracket that opened no tag is taken as text and the
        // loop advances. In "<2 <b" only "<2 " is consumed, and the second bracket gets its own
        // try.
        const std::string_view plain = rest.substr(0, rest.find('<', 1));
        for (const char32_t code : Utf8::Decode(plain)) Add(code);
        rest.remove_prefix(plain.size());
      }
    }
    return std::move(characters);
  }

 private:
  void Add(char32_t code, const Texture* picture = nullptr) {
    // The innermost open colour wins. A position is used up by the first character after it, while
    // bold and colour last until they are closed. Closing bold has no effect on lettering that is
    // bold as a whole.
    characters.push_back({code, bold || lettering.bold, colors.empty() ? std::nullopt : std::optional(colors.back()),
                          std::exchange(position, {}), picture});
  }

  /// False for what is no tag of ours.
  bool Obey(std::string_view tag) {
    if (const auto digits = Between(tag, "color=#", "")) return PushColor(*digits);
    if (const auto percent = Between(tag, "pos=", "%")) return MovePen(*percent);
    if (const auto name = Between(tag, "sprite name=\"", "\"")) return AddPicture(*name);
    // A closing colour tag with none open is still swallowed, not shown. Bold is a flag without
    // depth, so one closing tag ends it however often it was opened.
    if (tag == "/color" && !colors.empty()) colors.pop_back();
    if (tag == "b" || tag == "/b") bold = tag == "b";
    return tag == "/color" || tag == "b" || tag == "/b";
  }

  bool PushColor(std::string_view digits) {
    const auto color = ParseColor(digits);
    if (color) colors.push_back(*color);
    return color.has_value();
  }

  bool MovePen(std::string_view digits) {
    const auto percent = ParseFloat(digits);
    // "25" becomes 0.25 of the box's width. A second position before the next character replaces
    // the first.
    if (percent) position = *percent / 100;
    return percent.has_value();
  }

  bool AddPicture(std::string_view name) {
    // A name must not lead out of the folder.
    if (lettering.inlineSprites.empty() || name.find_first_of("/\\.") != std::string_view::npos) return false;
    const TexturePtr picture = Resources::Load<Texture>(lettering.inlineSprites + "/" + std::string(name));
    if (picture) Add(ObjectReplacement, picture.get());
    return picture != nullptr;
  }

  const Lettering& lettering;
  std::vector<StyledCharacter> characters;
  std::vector<Color> colors;
  std::optional<float> position;
  bool bold = false;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(const Lettering& lettering) { return Parser(lettering).Parse(); }

// Makes a text show its angle brackets as written even where rich text is on: the joiner becomes
// the first thing in the would-be tag, so Obey refuses it and Parse keeps the bracket as text.
std::string Literal(std::string_view text) {
  // No tag begins with a word joiner, which has no width and no shape.
  std::string literal;
  for (const char c : text) {
    literal += c;
    if (c == '<') literal += "\u2060";
  }
  return literal;
}
