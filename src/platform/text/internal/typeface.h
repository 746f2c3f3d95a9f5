#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/bounds.h"

class Texture;
class Typeface;
struct FT_FaceRec_;
struct hb_font_t;

/// One shape of a typeface. It lasts as long as the process.
struct Glyph {
  Typeface* typeface = nullptr;
  std::uint32_t index = 0;
  /// Around its outline, in em from the pen.
  Rect ink;
  /// Where `GlyphAtlas` has put it; null until then.
  const Texture* page = nullptr;
  Rect uv;

  bool Blank() const { return ink.Size().x <= 0 || ink.Size().y <= 0; }
};

/// An installed font file. Lengths are in em.
class Typeface {
 public:
  struct Shaped {
    Glyph* glyph;
    /// The first of the characters that it stands for.
    int character;
    Vec2 offset;
    float advance;
  };

  /// As the typeface gives them, up positive.
  struct Extents {
    float ascender;
    float descender;
    float lineGap;
  };

  /// Opens it on first use. Null when it is not installed.
  static Typeface* Find(const std::string& pattern);

  /// Null when the typeface lacks the character, or has a blank in its place. For one that shaping puts together
  /// from a letter and an accent, the letter.
  Glyph* GlyphFor(char32_t character);
  Extents LineExtents() const;
  /// With kerning, and without ligatures, which letter spacing would pull apart.
  std::vector<Shaped> Shape(std::u32string_view characters);
  /// Fills rows of coverage, from the bottom up, with the glyph's pen at `pen`.
  void Rasterise(const Glyph& glyph, int pixelsPerEm, IVec2 pen, IVec2 size, std::span<std::uint8_t> coverage);

 private:
  Typeface(FT_FaceRec_* outlineFace, hb_font_t* shapingFont);

  static Typeface* Open(const std::string& pattern);
  Glyph& GlyphAt(std::uint32_t index);

  FT_FaceRec_* outlines;
  hb_font_t* shaper;
  float emPerUnit;
  std::unordered_map<std::uint32_t, Glyph> glyphs;
};

/// Blanks, controls and joiners: what needs no glyph in any typeface.
bool IsInvisible(char32_t character);
