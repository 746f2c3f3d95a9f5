#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/canvas/image.h"
#include "platform/canvas/label.h"
#include "ui/kit/ui_kit.h"

/// The look of every screen: marker and handwriting on scraps of paper, and glowing letters for gauges. What is built
/// keeps the lettering of the language that it was built in.
namespace Notebook {

inline constexpr Color Ink = Color::Bytes(42, 38, 34);
inline constexpr Color Pencil = Color::Bytes(94, 88, 80);
inline constexpr Color Blue = Color::Bytes(31, 58, 122);
inline constexpr Color Red = Color::Bytes(200, 40, 42);
inline constexpr Color Shadow{0.12f, 0.08f, 0.04f, 0.28f};

struct Margins {
  float left, bottom, right, top;
};
/// Around the part of the "scrap" piece that can be written on.
inline constexpr Margins ScrapBody{27, 6, 7.5f, 27};

/// The mouse buttons, as pictures within a text.
inline constexpr std::string_view LMB = "<sprite name=\"lmb\">";
inline constexpr std::string_view RMB = "<sprite name=\"rmb\">";

/// `style` is "Marker", "Hand", "Type" or "Tech"; no code means the current language.
FontPtr FontFor(std::string_view style, std::string_view code = {});
FontPtr MarkerFont();
FontPtr HandFont();
FontPtr TypeFont();
FontPtr TechFont();
/// Prepares the glyphs of the current language's texts over the next frames.
void WarmGlyphs();

/// Text materials, which suit any font.
MaterialPtr PopupMat();
MaterialPtr GlowMat();
MaterialPtr AlarmMat();

/// Null, with one warning, when there is no such drawing.
SpritePtr Sprite(std::string_view name);
/// Gives the image a sprite, sliced if it has a border.
void Set(Image& image, std::string_view name);
Image& Piece(UiRect& parent, std::string_view name, Vec2 size, bool raycast = false);
Image& Icon(UiRect& parent, std::string_view name, Vec2 size);

/// Gives a graphic the shadow of paper lying this far above the page.
template <class Paper>
Paper& Lift(Paper& graphic, float distance = 4) {
  graphic.shadow = Graphic::DropShadow{Shadow, {0.6f * distance, -distance}};
  return graphic;
}

Label& Text(UiRect& parent, FontPtr font, std::string text, float size, Color color, TextAlign align);
Label& Marker(UiRect& parent, std::string text, float size, Color color, TextAlign align = TextAlign::MidlineLeft);
Label& Hand(UiRect& parent, std::string text, float size, Color color, TextAlign align = TextAlign::MidlineLeft);
Label& Tech(UiRect& parent, std::string text, float size, Color color, TextAlign align = TextAlign::Center);
/// Lets the text shrink from its size as far as `least` to fit its box.
Label& Fit(Label& label, float least);
/// For a text that may hold what the player typed: tags show as the letters that they are.
Label& Verbatim(Label& label);
/// The paragraph under a question, in pencil. It wraps and shrinks to fit its box.
Label& Explanation(UiRect& parent, std::string text);

/// Places an element from its parent's top left corner, with y running down.
template <class Element>
Element& TopLeft(Element& element, float x, float y, float width, float height) {
  return UiKit::At(element, Anchor::TopLeft, {x, -y}, {width, height});
}

/// As wide as its caption needs. The caption is `key.Owner().FirstBelow<Label>()`.
UiRect& KeyCap(UiRect& parent, std::string key, float height = 40);
/// A key cap that shows a mouse for "LMB" and "RMB".
UiRect& ControlCap(UiRect& parent, std::string key, float height = 40);

struct Clipboard {
  Image& board;
  /// Catches the pointer.
  Image& sheet;
};

/// A wooden board with a blank sheet on it, each centred on its parent but for an offset.
Clipboard Board(UiRect& parent, Vec2 boardSize, Vec2 boardOffset, Vec2 sheetSize, Vec2 sheetOffset);
/// The steel clip, hanging by its top centre this far below the board's top edge.
Image& Clip(UiRect& board, float drop);
/// A sprite of tape at the size that a kind of sheet is held by.
struct TapeStrip {
  std::string_view sprite;
  Vec2 size;
};
/// The title's sheet and the questions asked over it.
inline constexpr TapeStrip SheetTape{"tape_m", {170, 56}};
/// The map, a note and the dial's scrap, held by narrower strips.
inline constexpr TapeStrip PageTape{"tape_m", {150, 50}};
inline constexpr TapeStrip SmallTape{"tape_s", {120, 44}};

/// A strip of tape, placed by its centre.
Image& Tape(UiRect& paper, const TapeStrip& strip, Vec2 anchor, Vec2 position, float tilt);

struct Oval {
  /// Its label is red on "oval_red", and pencil on any other.
  std::string_view piece = "oval_red";
  Vec2 size{240, 86};
  float fontSize = 34;
  float leastFontSize = 20;
  /// Left free around the label: at each side, and above and below.
  Vec2 margin{18, 0};
  float hoverScale = 1.06f;
  /// With a button's usual feedback of colour when it is pointed at and pressed.
  bool tinted = false;
};

/// A word in a drawn ring, to be clicked; the caller places it.
Image& OvalButton(UiRect& parent, std::string label, const Oval& look, std::function<void()> action);

}  // namespace Notebook
