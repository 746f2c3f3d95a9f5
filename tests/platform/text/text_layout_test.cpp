/*
 * Lays out short texts in a real font and checks line breaks, fitting, alignment, tags and
 * fallback fonts. Hand builds the lettering at size 10, Set lays it out in a box, and Width
 * measures a text so that boxes can be sized to fit a given phrase. Glyphs refer back to the
 * decoded text by character index, which is how results are turned into readable lines.
 */
#include "platform/text/text_layout.h"

#include <gmock/gmock.h>

#include "platform/scene/resources.h"
#include "platform/text/internal/typeface.h"
#include "platform/text/utf8.h"
#include "support/harness.h"

namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
 protected:
  static Lettering Hand(std::string text) {
    return {.text = std::move(text),
            .font = Resources::Load<Font>("UI/Hand SDF"),
            .fontSize = 10,
            .inlineSprites = "UI/MouseIcons"};
  }

  static TextLayout Set(const Lettering& lettering, Vec2 box = {1000, 1000}) {
    return TextLayout::Of(lettering, {{0, 0}, box});
  }

  /// The visible characters of each line.
  static std::vector<std::string> Wrapped(std::string text, float width) {
    Lettering lettering = Hand(std::move(text));
    lettering.wraps = true;
    const TextLayout layout = Set(lettering, {width, 1000});
    const std::u32string characters = Utf8::Decode(lettering.text);
    std::vector<std::string> lines(layout.lines.size());
    for (const PlacedGlyph& glyph : layout.glyphs)
      lines[glyph.line] += Utf8::Encode(characters.substr(glyph.character, 1));
    return lines;
  }

  static float Width(std::string text) { return PreferredWidthOf(Hand(std::move(text))); }

  Harness harness;
};

TEST_F(TextLayoutTest, WrapsByEachScriptsRules) {
  // The space at the break does not count toward the width, or "dig the" would not fit its own
  // measure.
  EXPECT_THAT(Wrapped("dig the wall\n\nout", Width("dig the")), ElementsAre("digthe", "wall", "", "out"));
  EXPECT_THAT(Wrapped("oui non\u00A0!", Width("oui non")), ElementsAre("oui", "non!"));
  // Four characters of 10 fit into 45, but a comma may not begin a line, so the fourth moves down
  // with it. The long vowel mark in the next case does the same.
  EXPECT_THAT(Wrapped("越狱计划，警卫", 45), ElementsAre("越狱计", "划，警卫"));
  EXPECT_THAT(Wrapped("あのスープ", 35), ElementsAre("あの", "スープ"));
  // Korean breaks at spaces, so the word moves down whole although its first two syllables would
  // fit.
  EXPECT_THAT(Wrapped("탈옥 간수는", Width("탈옥 간수") + 1), ElementsAre("탈옥", "간수는"));
  EXPECT_THAT(Wrapped("mmmm", Width("mm")), ElementsAre("mm", "mm"));
  // A line takes at least one character even without any room, otherwise wrapping would never end.
  EXPECT_THAT(Wrapped("ab", 0), ElementsAre("a", "b"));
}

TEST_F(TextLayoutTest, ShrinksToFitButNoFurtherThanAllowed) {
  Lettering lettering = Hand("Shredder");
  lettering.minFontSize = 5;
  const float full = PreferredWidthOf(lettering);

  EXPECT_EQ(Set(lettering, {full, 100}).fontSize, 10);
  EXPECT_NEAR(Set(lettering, {full * 0.7f, 100}).fontSize, 7, 0.05f);
  EXPECT_FALSE(Set(lettering, {full * 0.7f, 100}).overflows);
  // Fitting would take size 3, so it stops at the minimum of 5 and reports the overflow.
  EXPECT_EQ(Set(lettering, {full * 0.3f, 100}).fontSize, 5);
  EXPECT_TRUE(Set(lettering, {full * 0.3f, 100}).overflows);

  lettering.wraps = true;
  EXPECT_EQ(Set(lettering, {full * 0.7f, 100}).lines.size(), 1) << "shrinking comes before splitting a word";
}

// The y axis points up, so the top of the box is 60. The trailing space in "go " must not push
// right-aligned text away from the edge.
TEST_F(TextLayoutTest, AlignsWithinItsBox) {
  const auto set = [](TextAlign align) {
    Lettering lettering = Hand("go ");
    lettering.align = align;
    return Set(lettering, {100, 60});
  };
  EXPECT_EQ(set(TextAlign::TopLeft).bounds.min.x, 0);
  EXPECT_FLOAT_EQ(set(TextAlign::TopLeft).bounds.max.y, 60);
  EXPECT_LT(Distance(set(TextAlign::Center).bounds.Center(), Vec2(50, 30)), 1e-3f);
  EXPECT_NEAR(set(TextAlign::BottomRight).bounds.min.y, 0, 1e-3f);
  EXPECT_NEAR(set(TextAlign::BottomRight).lines[0].origin.x, 100 - Width("go"), 1e-3f);

  const auto tallest = set(TextAlign::Midline).glyphs[0].corners;
  EXPECT_NEAR((tallest[0].y + tallest[1].y) / 2, 30, 0.2f);
}

TEST_F(TextLayoutTest, KernsAndSpaces) {
  EXPECT_LT(Width("To"), Width("T") + Width("o"));

  Lettering spaced = Hand("iii\nl");
  const TextLayout plain = Set(spaced);
  spaced.characterSpacing = 20;
  spaced.lineSpacing = 50;
  // Spacing is in hundredths of the font size: 20 adds 2 in each of the two gaps of "iii", and 50
  // adds 5 between the lines. Nothing is added after the last letter.
  EXPECT_LT(Distance(Set(spaced).bounds.Size() - plain.bounds.Size(), Vec2(4, 5)), 1e-3f);
}

TEST_F(TextLayoutTest, ObeysItsFourTags) {
  const TextLayout layout = Set(Hand("<b><color=#C97A00>a</color></b>b<pos=62%>c<sprite name=\"lmb\">"));
  ASSERT_EQ(layout.glyphs.size(), 4);
  EXPECT_EQ(layout.glyphs[0].color, Color::Hex(0xC97A00));
  EXPECT_EQ(layout.glyphs[1].color, std::nullopt);
  EXPECT_GT(layout.glyphs[0].weight, layout.glyphs[1].weight);
  // The position is a share of the box: 62% of 1000.
  EXPECT_FLOAT_EQ(layout.carets[2], 620);
  EXPECT_NE(layout.glyphs[3].picture, nullptr);
}

TEST_F(TextLayoutTest, ShowsAnythingElseAsText) {
  for (const std::string text :
       {"<", "<b", "<i>", "<>", "<color=#12>", "<color=#>", "<color=#12345G>", "<pos=nan%>", "<pos=1e39%>", "<pos=%>",
        "<sprite", "<sprite name=\"\">", "<sprite name=lmb>", "\xFF\xFE", "\xE6\x97", "\xED\xA0\x80"}) {
    // Each broken byte sequence shows as one replacement character.
    const std::u32string characters = Utf8::Decode(text);
    // Nothing may vanish: every character gets a glyph except the spaces. A tag that was accepted
    // would make the count fall short.
    EXPECT_EQ(Set(Hand(text)).glyphs.size(), characters.size() - std::ranges::count(characters, U' ')) << text;
  }
  for (const auto* name : {"none", "../Notebook/coin"}) {
    // A sprite that was found would be a single glyph. The second name tries to climb out of the
    // sprite folder and must stay text as well.
    EXPECT_GT(Set(Hand(fmt::format("<sprite name=\"{}\">", name))).glyphs.size(), 1) << name;
  }
  EXPECT_EQ(Set(Hand(Literal("<b>x</b>"))).glyphs.size(), 8);
}

TEST_F(TextLayoutTest, FallsBackGlyphByGlyph) {
  const FontPtr hand = Resources::Load<Font>("UI/Hand SDF");
  // Compares addresses: both letters must come from the very same link of the chain.
  EXPECT_EQ(&hand->LinkFor(U'ğ'), &hand->LinkFor(U'g')) << "put together from a letter and an accent";
  for (const char32_t character : std::u32string(U"ж獄탈")) EXPECT_TRUE(hand->HasGlyph(character));
  EXPECT_FALSE(hand->HasGlyph(U'\U0010FFFD'));

  EXPECT_EQ(Font::From("missing", {{"No Such Family"}}), nullptr);
  EXPECT_EQ(Font::From("second", {{"No Such Family"}, {"Play:bold"}})->LinkFor(U'a').pattern, "Play:bold");

  // A link can hand chosen characters on to the next one even though it might have them itself.
  const FontPtr leaving = Font::From("leaving", {{.pattern = "Play:bold", .leaves = U"'"}, {.pattern = "Lato:bold"}});
  EXPECT_EQ(leaving->LinkFor(U'\'').pattern, "Lato:bold");
  EXPECT_EQ(leaving->LinkFor(U'a').pattern, "Play:bold");
}

TEST_F(TextLayoutTest, DrawsADoubledDashAsOneStroke) {
  const TextLayout layout = Set(Hand("机——能"));
  // Four characters give three glyphs. The dash keeps the index of its first character, and the
  // next glyph skips to 3.
  ASSERT_EQ(layout.glyphs.size(), 3);
  const PlacedGlyph& dash = layout.glyphs[1];
  EXPECT_EQ(dash.character, 1);
  EXPECT_EQ(layout.glyphs[2].character, 3);
  // The ink is given as fractions of the glyph's box, so it is scaled by the diagonal between
  // opposite corners.
  const Rect ink{dash.corners[0] + dash.ink.min * (dash.corners[2] - dash.corners[0]),
                 dash.corners[0] + dash.ink.max * (dash.corners[2] - dash.corners[0])};
  EXPECT_GT(ink.Size().x, 0.9f * (layout.carets[3] - layout.carets[1])) << "it spans both";
}

TEST_F(TextLayoutTest, SetsLinesAsFarApartAsTheFirstFaceAsks) {
  const auto pitch = [](const char* font) {
    Lettering lettering{.text = "a\nb", .font = Resources::Load<Font>(font), .fontSize = 10, .lineSpacing = 18};
    const TextLayout layout = Set(lettering);
    return layout.lines[0].origin.y - layout.lines[1].origin.y;
  };
  // Comic Neue asks for 1.15 em; the Japanese face, which shares its metrics with Noto Sans CJK, 1.448.
  EXPECT_NEAR(pitch("UI/Hand SDF"), 13.3f, 0.01f);
  EXPECT_NEAR(pitch("UI/Lang/ja/Hand SDF"), 16.28f, 0.01f);
}

TEST_F(TextLayoutTest, WarmsGlyphsOverSeveralFrames) {
  const Lettering lettering = Hand("甲乙丙丁戊己");
  const TextLayout layout = Set(lettering);
  // The layout shares its glyphs with the font, so pages filled in later show up here without a
  // new layout.
  const auto ready = [&] { return std::ranges::count_if(layout.glyphs, [](auto& g) { return g.glyph->page; }); };

  Font::Warm(lettering.font, lettering.text);
  harness.Draw();
  // One frame must not do all six, which keeps the work of each frame small; six frames are enough
  // for them all.
  EXPECT_LT(ready(), 6);
  for (int frame = 0; frame < 5; ++frame) harness.Draw();
  EXPECT_EQ(ready(), 6);
}

}  // namespace
