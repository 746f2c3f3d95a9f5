#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Where a line of text sits, in em from its baseline, up positive.
struct LineMetrics {
  float ascender = 0.93f;
  float descender = -0.23f;
  /// Between the descender of one line and the ascender of the next.
  float gap = 0;

  float Height() const { return ascender - descender; }
};

/// A chain of installed typefaces: each character is drawn by the first that has it. As a resource it is an entry of
/// the asset "Fonts/fonts.txt". Main thread only.
class Font {
 public:
  struct Link {
    /// A family as fontconfig knows it, with ":bold" or the like where wanted.
    std::string pattern;
    /// Added to every stroke, in em.
    float weight = 0;
    float scale = 1;
    /// Characters that the typeface has but draws in a way that misreads here; the later links draw them.
    std::u32string leaves;
  };

  /// Null when none of the typefaces is installed.
  static std::shared_ptr<Font> From(std::string name, std::vector<Link> chain);
  /// For texts that are given no font.
  static std::shared_ptr<Font> BuiltIn();

  /// The link that draws a character; the first when none can.
  const Link& LinkFor(char32_t character) const;
  bool HasGlyph(char32_t character) const;
  /// Those of the first typeface: lines stand as far apart as the face that draws most of them asks.
  LineMetrics Lines() const;

  /// Prepares a text's glyphs a few a frame, so that showing it later costs no hitch. Replaces any earlier request.
  static void Warm(std::shared_ptr<Font> font, std::string_view text);
  /// The engine's side of `Warm`.
  static void WarmNext(int glyphs);

  std::string name;
  /// The first link is installed.
  std::vector<Link> chain;
};

using FontPtr = std::shared_ptr<Font>;
