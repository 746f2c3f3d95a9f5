#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/bounds.h"
#include "platform/core/color.h"
#include "platform/text/font.h"

struct Glyph;
class Texture;

/// `Left`, `Center` and `Right` centre the lines' box vertically; the midline ones centre the glyphs' own extent.
enum class TextAlign {
  // clang-format off
  TopLeft, Top, TopRight,
  Left, Center, Right,
  BottomLeft, Bottom, BottomRight,
  MidlineLeft, Midline, MidlineRight,
  // clang-format on
};

/// All that decides where a text's glyphs go.
struct Lettering {
  std::string text;
  /// Null for the built-in font.
  FontPtr font;
  /// To the em; with automatic sizing, the greatest size.
  float fontSize = 36;
  /// Turns on automatic sizing: the text shrinks as far as this to fit its box.
  std::optional<float> minFontSize;
  TextAlign align = TextAlign::TopLeft;
  bool bold = false;
  bool wraps = false;
  /// In hundredths of an em.
  float characterSpacing = 0;
  float lineSpacing = 0;
  /// Obeys <b>, <color=#…>, <pos=…%> and <sprite name="…">; any other tag shows as text. Turn it off for what a player
  /// typed, or wrap that in `Literal`.
  bool richText = true;
  /// The asset folder of the pictures that <sprite> names.
  std::string inlineSprites;

  bool operator==(const Lettering&) const = default;
};

/// Rich text that shows exactly these characters, tags and all.
std::string Literal(std::string_view text);

/// A visible character or inline picture, set on a line.
struct PlacedGlyph {
  /// Bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> corners;
  /// Where the ink lies between the corners, in shares of the way across and up.
  Rect ink{{0, 0}, {1, 1}};
  /// Multiplies the text's alpha.
  float alpha = 1;
  /// Counts characters from the start of the text, blanks too but not tags.
  int character = 0;
  int line = 0;
  /// At the fitted size: ascender less descender.
  float lineHeight = 0;
  /// From a <color> tag.
  std::optional<Color> color;

  /// One of these two is set.
  Glyph* glyph = nullptr;
  const Texture* picture = nullptr;
  /// Added to the glyph's strokes, in em.
  float weight = 0;
};

/// A text set in a box, in the box's coordinates.
struct TextLayout {
  struct Line {
    /// Where the pen starts, on the baseline.
    Vec2 origin;
    float width = 0;
  };

  static TextLayout Of(const Lettering& lettering, Rect box);

  std::vector<PlacedGlyph> glyphs;
  std::vector<Line> lines;
  /// The x of a caret before each character, and after the last.
  std::vector<float> carets;
  /// After automatic sizing.
  float fontSize = 0;
  /// Around the lines.
  Rect bounds;
  /// Even at its fitted size the text is wider than the box or, when it has several lines, taller.
  bool overflows = false;
};

/// The width of the longest line when nothing wraps or shrinks.
float PreferredWidthOf(const Lettering& lettering);

/// Keeps a layout until the lettering or the box changes.
class CachedLayout {
 public:
  /// True when the text was set anew.
  bool Refresh(const Lettering& lettering, Rect box);
  void Forget() { setFrom.reset(); }

  TextLayout layout;

 private:
  std::optional<Lettering> setFrom;
  Rect setIn;
};
