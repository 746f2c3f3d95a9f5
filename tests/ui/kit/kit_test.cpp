/*
 * Checks the notebook look that the interface is built from: fonts for each language, sprites, key
 * caps, and the pop and hover animations. The font tests compare real glyphs and font links, so
 * they depend on the installed assets and not on code alone. The animation tests step a fixed
 * number of frames and expect the scale at that moment, which ties them to the harness's frame
 * rate and to the easing curves.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/services/loc.h"
#include "platform/core/time.h"
#include "platform/scene/resources.h"
#include "platform/system/files.h"
#include "platform/text/internal/glyph_atlas.h"
#include "platform/text/utf8.h"
#include "support/harness.h"
#include "ui/kit/notebook.h"
#include "ui/kit/ui_hover.h"
#include "ui/kit/ui_pop.h"

namespace {

class Kit : public testing::Test {
 protected:
  // The language is static state that several tests change, so it is put back for the next one.
  ~Kit() override { Loc::ResetStatics(); }

  static float ScaleOf(const UiRect& element) { return element.Owner().LocalScale().x; }

  Harness harness;
  Canvas& canvas = Canvas::Create("Canvas");
};

TEST_F(Kit, EveryLanguagesFontsCanWriteAllItsTexts) {
  for (const Loc::Language& language : Loc::All) {
    Loc::SetLanguage(language.Code);
    // A save's name may hold anything that a keyboard types, pictures too.
    std::string texts = std::string(language.NativeName) + Loc::N(1000) + "😀🙂✌";
    // The upper-case form is added too, since it can need letters that the text itself does not
    // have.
    for (const std::string& key : Loc::Keys()) texts += Loc::T(key) + Loc::Upper(Loc::T(key));

    for (const auto* style : {"Marker", "Hand", "Type", "Tech"}) {
      const FontPtr font = Notebook::FontFor(style);
      // Starts from all the characters and strikes out those the font has, so a failure prints
      // exactly the ones that are missing.
      std::u32string missing = Utf8::Decode(texts);
      std::erase_if(missing, [&](char32_t character) { return font->HasGlyph(character); });
      EXPECT_EQ(Utf8::Encode(missing), "") << font->name;
      // A language outside the Latin script must have a font of its own. Falling back to the
      // shared one would otherwise pass unnoticed.
      EXPECT_TRUE(Loc::IsLatin(language.Code) || font->name.starts_with("UI/Lang/")) << language.Code << ' ' << style;
    }
  }
  EXPECT_THAT(harness.Logged(Log::Level::Warning), testing::IsEmpty());
}

TEST_F(Kit, EachLanguageDrawsItsLettersInItsOwnStandardFace) {
  // The marker face sets apostrophes and quotes as raised dots, and a semicolon as a colon.
  for (const char32_t mark : std::u32string(U"'\";’“")) {
    const std::string shown = Utf8::Encode(std::u32string(1, mark));
    // LinkFor tells which face of the font's chain draws the character, so this checks the choice
    // of face and not only that some glyph exists.
    EXPECT_EQ(Notebook::FontFor("Marker", "en")->LinkFor(mark).pattern, "Comic Neue:bold") << shown;
    EXPECT_NE(Notebook::FontFor("Hand", "ja")->LinkFor(mark).pattern, "Yusei Magic") << shown;
  }
  // Taiwan's forms of the door, the walking radical and the back, with its punctuation centred.
  for (const auto* style : {"Marker", "Hand", "Type"}) {
    for (const char32_t character : std::u32string(U"戶返這，")) {
      EXPECT_EQ(Notebook::FontFor(style, "zh-Hant")->LinkFor(character).pattern, "TW\\-Kai") << style;
    }
  }
}

TEST_F(Kit, TraditionalChineseTakesTaiwansStandardFormsAndNotTheirVariants) {
  // A face that draws a standard form in the shape of its variant has the variant in the same shape, or none.
  const std::u32string standard = U"為真說麼眾教裡線峰清既";
  // Character i here is the variant of character i above, so both strings must keep the same
  // length and order.
  const std::u32string variants = U"爲眞説麽衆敎裏綫峯淸旣";
  for (const auto* style : {"Marker", "Hand", "Type"}) {
    const FontPtr font = Notebook::FontFor(style, "zh-Hant");
    for (std::size_t i = 0; i < standard.size(); ++i) {
      const std::string shown = Utf8::Encode(standard.substr(i, 1));
      // The variant is looked up in the very face that draws the standard form, as shapes from two
      // different faces would differ anyway.
      Typeface* face = Typeface::Find(font->LinkFor(standard[i]).pattern);
      const Glyph* variant = face->GlyphFor(variants[i]);
      ASSERT_TRUE(variant) << style << ' ' << shown;
      // Equal texels would mean that the face draws both characters alike, and so shows the
      // variant in place of the standard form.
      EXPECT_NE(GlyphAtlas::FieldTexels(*face->GlyphFor(standard[i])), GlyphAtlas::FieldTexels(*variant))
          << style << ' ' << shown;
    }
  }
}

TEST_F(Kit, ALanguageWithoutItsOwnFontWritesInTheLatinOne) {
  const std::string japanese = "UI/Lang/ja/Marker SDF";
  // Kept so that the definition can be put back at the end of the test.
  const FontPtr installed = Resources::Load<Font>(japanese);
  // A loader that returns null stands for a language whose font is not there.
  Resources::Define<Font>(japanese, [] { return nullptr; });
  Loc::SetLanguage("ja");
  EXPECT_EQ(Notebook::MarkerFont(), Resources::Load<Font>("UI/Marker SDF"));
  EXPECT_EQ(Notebook::FontFor("Marker", "ru")->name, "UI/Lang/ru/Marker SDF") << "whatever the current language";
  // The marker font follows at once, without setting the language again, so the fallback must not
  // be remembered.
  Resources::Define<Font>(japanese, [installed] { return installed; });
  EXPECT_EQ(Notebook::MarkerFont(), installed);
}

TEST_F(Kit, TheTextMaterialsCompile) {
  for (const MaterialPtr& material : {Notebook::PopupMat(), Notebook::GlowMat(), Notebook::AlarmMat()}) {
    ASSERT_TRUE(material);
    EXPECT_TRUE(material->GetShader()) << material->name;
  }
}

TEST_F(Kit, PiecesAreSlicedByTheirBorderAndAMissingOneWarnsOnce) {
  EXPECT_EQ(Notebook::Piece(canvas, "scrap", {}).mode, Image::Mode::Sliced);
  EXPECT_EQ(Notebook::Piece(canvas, "coin", {}).mode, Image::Mode::Simple);
  // Asked for twice, to show that the second miss adds no further warning.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Notebook::Piece(canvas, "nothing", {}).sprite, nullptr);
  EXPECT_THAT(harness.Logged(Log::Level::Warning), testing::ElementsAre("Notebook sprite missing: nothing"));
}

TEST_F(Kit, KeyCapsGrowWithTheirCaption) {
  EXPECT_EQ(Notebook::KeyCap(canvas, "I").size, Vec2(42, 40));
  const UiRect& wide = Notebook::ControlCap(canvas, "Shift");
  EXPECT_EQ(wide.Owner().Name(), "key_wide");
  // A wide cap is its caption plus 28, where a single letter keeps the fixed 42 x 40.
  EXPECT_FLOAT_EQ(wide.size.x, wide.Owner().FirstBelow<Label>()->PreferredWidth() + 28);
  EXPECT_TRUE(Notebook::ControlCap(canvas, "RMB").Owner().FindChild("Icons/mouse_right"));
}

TEST_F(Kit, APopSwellsAndSettlesWhileTheGameIsPaused) {
  // Pops have to run on unscaled time, or they would stand still in a paused menu.
  Time::SetScale(0);
  UiRect& box = UiKit::Box(canvas, "Box");
  UiPop::Play(box, 0.5f);
  harness.Step(3);
  // The new pop takes over from the one under way. Six frames later the swelling is 0.041, in
  // keeping with a strength of 0.07 and not with what 0.5 would leave.
  UiPop::Play(box, 0.07f);
  harness.Step(6);
  EXPECT_NEAR(ScaleOf(box), 1.041f, 0.001f);
  harness.Step(11);
  // The scale must come back to exactly 1, not merely close, 17 frames after the last pop began.
  EXPECT_EQ(ScaleOf(box), 1);
}

TEST_F(Kit, AHoverEasesInCarriesPopsAndResetsWhenHidden) {
  Image& face = Image::Create(canvas, "Face");
  const UiHover& hover = UiHover::On(face, 1.04f, &face);
  harness.MoveMouseTo(face.Box().ScreenRect().Center());
  harness.Step(4);
  // Four frames in, the scale has covered 0.031 of the 0.04 it is heading for.
  EXPECT_NEAR(ScaleOf(face), 1.031f, 0.001f);

  harness.Step(4);
  UiPop::Play(face, 0.1f);
  harness.Step(6);
  // Hover and pop multiply: 1.04 times 1.058 is about 1.100. If either overwrote the other, the
  // scale would stay near 1.04 or 1.058.
  EXPECT_NEAR(ScaleOf(face), 1.04f * 1.058f, 0.003f);
  EXPECT_EQ(face.color, hover.tintColor);

  harness.Step(20);
  // No frame is stepped after hiding, so scale and colour must be reset by the hiding itself.
  face.Show(false);
  EXPECT_EQ(ScaleOf(face), 1);
  EXPECT_EQ(face.color, Colors::White);
}

/// The mean colour of a notebook sprite's opaque pixels, in sRGB.
Vec3 MeanColour(std::string_view sprite) {
  const std::optional<Bitmap> picture =
      DecodePng(Files::ReadAsset(fmt::format("UI/Notebook/{}.png", sprite)).value_or(""));
  Vec3 sum(0);
  int count = 0;
  // Without a picture the mean is black.
  if (!picture) return sum;
  for (const Color32& pixel : picture->pixels) {
    // Soft edges and transparent surroundings are left out, as their colour would shift the mean.
    if (pixel.a < 250) continue;
    sum += Vec3(pixel.r, pixel.g, pixel.b) / 255.0f;
    ++count;
  }
  // A sprite with no opaque pixel would divide by zero, so the count is taken as at least 1.
  return sum / static_cast<float>(std::max(count, 1));
}

TEST_F(Kit, NoMenuRowAtRestLooksLikeAnotherUnderThePointer) {
  // The tint of a default hover, which multiplies the sprite's colour channel by channel.
  const Color tint = UiHover().tintColor;
  for (const auto* resting : {"row_a", "row_b", "row_c"}) {
    for (const auto* hovered : {"row_a", "row_b", "row_c"}) {
      if (resting == hovered) continue;
      const Vec3 atRest = MeanColour(hovered);
      const Vec3 underThePointer = atRest * Vec3(tint.r, tint.g, tint.b);
      // A resting row must be nearer to its neighbour's plain colour than to its tinted one.
      // Otherwise it could be taken for a row under the pointer.
      EXPECT_LT(Distance(MeanColour(resting), atRest), Distance(MeanColour(resting), underThePointer))
          << resting << " beside " << hovered;
    }
  }
}

}  // namespace
