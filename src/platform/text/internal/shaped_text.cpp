#include "platform/text/internal/shaped_text.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>

#include "platform/text/internal/glyph_atlas.h"
#include "platform/text/utf8.h"

namespace {

/// What bold adds to each stroke.
constexpr float BoldWeight = 0.012f;
/// An inline picture is square, and centred on the capitals.
constexpr float PictureSize = 1.1f;
constexpr float PictureDrop = 0.2f;
/// Forgives the rounding in a box that was sized to its text.
constexpr float WidthTolerance = 1e-3f;

bool IsHangul(char32_t code) {
  return uscript_hasScript(static_cast<UChar32>(code), USCRIPT_HANGUL) && u_isalpha(code);
}

/// Null when ICU has no rules. Strict rules keep small kana and the long-vowel mark from beginning a line.
icu::BreakIterator* LineBreaker() {
  static icu::BreakIterator* const breaker = [] {
    UErrorCode status = U_ZERO_ERROR;
    return icu::BreakIterator::createLineInstance(icu::Locale("en@lb=strict"), status);
  }();
  return breaker;
}

std::vector<bool> FindBreaks(const std::vector<StyledCharacter>& characters) {
  std::vector<bool> breaks(characters.size());
  icu::BreakIterator* breaker = LineBreaker();
  if (!breaker) return breaks;

  icu::UnicodeString text;
  for (const StyledCharacter& character : characters) text.append(static_cast<UChar32>(character.code));
  breaker->setText(text);
  for (int at = breaker->next(); at != icu::BreakIterator::DONE && at < text.length(); at = breaker->next()) {
    const int index = text.countChar32(0, at);
    const char32_t before = characters[index - 1].code;
    // ICU lets Korean break between any two syllables; readers expect whole words.
    breaks[index] = Utf8::IsSpace(before) || !(IsHangul(before) || IsHangul(characters[index].code));
  }
  return breaks;
}

/// Chinese doubles the em dash into one stroke of two ems. Drawn as two glyphs, each would wobble for itself in a hand,
/// with a gap between them.
constexpr std::u32string_view DoubleDash = U"\u2014\u2014";
constexpr std::u32string_view TwoEmDash = U"\u2E3A";

bool IsShaped(const StyledCharacter& character) { return !character.picture && !Utf8::IsControl(character.code); }

}  // namespace

ShapedText::ShapedText(const Lettering& lettering)
    : characters(ParseRichText(lettering)), advances(characters.size()), spacing(lettering.characterSpacing / 100) {
  if (lettering.wraps) breaks = FindBreaks(characters);
  const FontPtr font = lettering.font ? lettering.font : Font::BuiltIn();
  if (!font) return;
  metrics = font->Lines();

  const int count = static_cast<int>(characters.size());
  const bool joinsDashes = font->HasGlyph(TwoEmDash[0]);
  const auto startsDoubleDash = [&](int i) {
    return joinsDashes && i + 1 < count && characters[i].code == DoubleDash[0] &&
           characters[i + 1].code == DoubleDash[1];
  };
  for (int begin = 0, end = 1; begin < count; begin = end++) {
    if (characters[begin].picture) AddPicture(begin);
    if (!IsShaped(characters[begin])) continue;
    if (startsDoubleDash(begin)) {
      ShapeRun(begin, TwoEmDash, font->LinkFor(TwoEmDash[0]));
      // The second dash is drawn with the first.
      advances[end++] = spacing;
      continue;
    }
    const Font::Link& link = font->LinkFor(characters[begin].code);
    std::u32string run{characters[begin].code};
    for (; end < count && IsShaped(characters[end]) && &font->LinkFor(characters[end].code) == &link &&
           !startsDoubleDash(end);
         ++end)
      run += characters[end].code;
    ShapeRun(begin, run, link);
  }
}

void ShapedText::ShapeRun(int begin, std::u32string_view run, const Font::Link& link) {
  for (const Typeface::Shaped& shaped : Typeface::Find(link.pattern)->Shape(run)) {
    const int character = begin + shaped.character;
    const float weight = link.weight + (characters[character].bold ? BoldWeight : 0);
    // A heavier glyph is that much wider, and would otherwise run into its neighbours.
    const Vec2 pen = Vec2(advances[character], 0) + (shaped.offset + Vec2(weight / 2, 0)) * link.scale;
    const auto place = [&](Rect rect) { return Rect{pen + rect.min * link.scale, pen + rect.max * link.scale}; };
    if (!shaped.glyph->Blank() && !IsInvisible(run[shaped.character])) {
      marks.push_back(
          {character, shaped.glyph, place(shaped.glyph->ink), place(GlyphAtlas::FieldOf(*shaped.glyph)), weight});
    }
    if (shaped.advance > 0) advances[character] += (shaped.advance + weight) * link.scale + spacing;
  }
}

void ShapedText::AddPicture(int character) {
  const Rect square{{0, -PictureDrop}, {PictureSize, PictureSize - PictureDrop}};
  marks.push_back({.character = character, .ink = square, .quad = square});
  advances[character] = PictureSize + spacing;
}

float ShapedText::PenAt(int character, float pen, float boxWidth) const {
  const std::optional<float>& position = characters[character].position;
  // Never back over what is already written.
  return position ? std::max(pen, *position * boxWidth) : pen;
}

ShapedText::Line ShapedText::LineFrom(int begin, float boxWidth) const {
  Line line{begin, begin};
  std::optional<Line> upToLastBreak;
  for (float pen = 0; line.end < std::ssize(characters); ++line.end) {
    const int i = line.end;
    const char32_t code = characters[i].code;
    if (code == U'\n') return {begin, i + 1, line.width};
    const bool mayWrap = !breaks.empty() && i > begin;
    if (mayWrap && breaks[i]) upToLastBreak = line;

    pen = PenAt(i, pen, boxWidth) + advances[i];
    if (IsInvisible(code) || advances[i] == 0) continue;
    if (mayWrap && pen - spacing > boxWidth + WidthTolerance)
      return upToLastBreak.value_or(Line{begin, i, line.width, true});
    line.width = pen - spacing;
  }
  return line;
}

std::vector<ShapedText::Line> ShapedText::BreakLines(float boxWidth) const {
  std::vector<Line> lines{LineFrom(0, boxWidth)};
  while (lines.back().end < std::ssize(characters)) lines.push_back(LineFrom(lines.back().end, boxWidth));
  return lines;
}
