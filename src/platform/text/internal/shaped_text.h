#pragma once

#include <string_view>
#include <vector>

#include "platform/text/internal/rich_text.h"

/// A text turned into glyphs, before it is broken into lines or given a size. Lengths are in em.
struct ShapedText {
  /// A glyph or a picture.
  struct Mark {
    int character = 0;
    Glyph* glyph = nullptr;
    /// From the pen at its character: what is inked, and what is drawn.
    Rect ink;
    Rect quad;
    float weight = 0;
  };

  struct Line {
    int begin = 0;
    int end = 0;
    /// Without blanks at the end.
    float width = 0;
    /// Ends within a word that no line has room for.
    bool splitsWord = false;
  };

  explicit ShapedText(const Lettering& lettering);

  /// The pen at a character, given where the one before left it.
  float PenAt(int character, float pen, float boxWidth) const;
  std::vector<Line> BreakLines(float boxWidth) const;

  std::vector<StyledCharacter> characters;
  LineMetrics metrics;
  /// One for each character, with `spacing`.
  std::vector<float> advances;
  /// In the order of their characters.
  std::vector<Mark> marks;

 private:
  /// Shapes characters from `begin` on, or what stands in their place.
  void ShapeRun(int begin, std::u32string_view run, const Font::Link& link);
  void AddPicture(int character);
  Line LineFrom(int begin, float boxWidth) const;

  float spacing;
  /// Whether a line may begin at each character; empty for a text that does not wrap.
  std::vector<bool> breaks;
};
