/*
 * Supplies the notebook look: fonts, materials and sprites by name, and the widgets made from
 * them. Piece turns a sprite name into an image and Text a font into a label; Icon, Marker, Hand
 * and Tech refine these, and key caps, the clipboard and buttons are composed of them. Modifiers
 * such as Fit return the label they were given, so that calls can be nested.
 */
#include "ui/kit/notebook.h"

#include <algorithm>
#include <set>

#include "game/services/loc.h"
#include "platform/core/log.h"
#include "platform/scene/resources.h"

namespace Notebook {

namespace {

constexpr std::string_view MouseIcons = "UI/MouseIcons";

// A key cap's proportions, in heights of the cap.
constexpr float CaptionSize = 0.5f;
// Left and right together.
constexpr float CaptionMargins = 0.7f;
constexpr float NarrowestKey = 1.05f;
constexpr float WideKey = 1.4f;
const Vec2 MouseSize{0.62f, 0.72f};

}  // namespace

// An empty code means the current language. For the style "Hand" it tries "Hand SDF" in that
// language's folder and then the common "UI/Hand SDF", so a missing font of its own is a normal
// case and is not logged.
FontPtr FontFor(std::string_view style, std::string_view code) {
  // Of the Latin languages, only those whose letters the common font lacks have one of their own.
  FontPtr own = Resources::Load<Font>(fmt::format("UI/Lang/{}/{} SDF", code.empty() ? Loc::Current() : code, style));
  return own ? own : Resources::Load<Font>(fmt::format("UI/{} SDF", style));
}

FontPtr MarkerFont() { return FontFor("Marker"); }

FontPtr HandFont() { return FontFor("Hand"); }

FontPtr TypeFont() { return FontFor("Type"); }

FontPtr TechFont() { return FontFor("Tech"); }

void WarmGlyphs() {
  // A note is the one text that brings hundreds of new glyphs at once, and its body is in handwriting.
  std::string texts;
  // Joined into one string, so that a single call warms them all. HandFont follows the current
  // language, so the fonts of other languages are not warmed.
  for (const std::string& key : Loc::Keys()) texts += Loc::T(key);
  Font::Warm(HandFont(), texts);
}

MaterialPtr PopupMat() { return Resources::Load<Material>("UI/Type Popup"); }

MaterialPtr GlowMat() { return Resources::Load<Material>("UI/Tech Glow"); }

MaterialPtr AlarmMat() { return Resources::Load<Material>("UI/Tech Glow Alarm"); }

SpritePtr Sprite(std::string_view name) {
  // Lives as long as the program, so a missing name is logged once however often it is asked for.
  // The caller gets null, which Set allows for.
  static std::set<std::string> missing;
  SpritePtr sprite = Resources::Load<::Sprite>(fmt::format("UI/Notebook/{}", name));
  if (!sprite && missing.emplace(name).second) Log::Warning("Notebook sprite missing: {}", name);
  return sprite;
}

void Set(Image& image, std::string_view name) {
  image.sprite = Sprite(name);
  // A border marks a sprite whose corners must keep their size when it is stretched. One without a
  // border, or a missing one, is drawn in the simple mode.
  image.mode = image.sprite && image.sprite->border != Vec4(0) ? Image::Mode::Sliced : Image::Mode::Simple;
}

Image& Piece(UiRect& parent, std::string_view name, Vec2 size, bool raycast) {
  Image& image = Image::Create(parent, std::string(name));
  Set(image, name);
  image.catchesPointer = raycast;
  image.Box().size = size;
  return image;
}

Image& Icon(UiRect& parent, std::string_view name, Vec2 size) {
  // "fist" becomes "Icons/fist" and is loaded from "UI/Notebook/Icons/fist".
  Image& icon = Piece(parent, fmt::format("Icons/{}", name), size);
  icon.keepsAspect = true;
  return icon;
}

Label& Text(UiRect& parent, FontPtr font, std::string text, float size, Color color, TextAlign align) {
  Label& label = Label::Create(parent, "Text");
  label.font = std::move(font);
  label.text = std::move(text);
  label.fontSize = size;
  label.color = color;
  label.align = align;
  label.inlineSprites = MouseIcons;
  return label;
}

Label& Marker(UiRect& parent, std::string text, float size, Color color, TextAlign align) {
  Label& label = Text(parent, MarkerFont(), std::move(text), size, color, align);
  label.bold = Loc::Cjk();
  return label;
}

Label& Hand(UiRect& parent, std::string text, float size, Color color, TextAlign align) {
  Label& label = Text(parent, HandFont(), std::move(text), size, color, align);
  label.bold = true;
  return label;
}

Label& Tech(UiRect& parent, std::string text, float size, Color color, TextAlign align) {
  Label& label = Text(parent, TechFont(), std::move(text), size, color, align);
  label.material = GlowMat();
  return label;
}

Label& Fit(Label& label, float least) {
  // Sets the size below which the text shrinks no further; the label's own font size stays the
  // greatest.
  label.minFontSize = least;
  return label;
}

Label& Verbatim(Label& label) {
  // Tags in the text then appear as written instead of styling it.
  label.richText = false;
  return label;
}

Label& Explanation(UiRect& parent, std::string text) {
  Label& paragraph = Fit(Hand(parent, std::move(text), 25, Pencil, TextAlign::TopLeft), 16);
  paragraph.wraps = true;
  paragraph.lineSpacing = 8;
  return paragraph;
}

UiRect& KeyCap(UiRect& parent, std::string key, float height) {
  // The caption is made first, because its width decides the cap's. At a height of 32 the margins
  // take 22.4 and the cap is at least 33.6 wide; a caption wider than 22.4 takes it past 44.8 and
  // gets the wide sprite.
  Label& caption = Marker(parent, std::move(key), CaptionSize * height, Ink, TextAlign::Center);
  const float width = std::max(caption.PreferredWidth() + CaptionMargins * height, NarrowestKey * height);
  Image& cap = Piece(parent, width > WideKey * height ? "key_wide" : "key", {width, height});
  // Moves the caption from the parent into the cap, so that the two move and hide together and
  // Toolbar can find the label below the cap.
  caption.Owner().SetParent(&cap.Owner(), Node::Keep::LocalPose);
  UiStyle::Fill(caption, 0, 2, 0, 0);
  return cap;
}

UiRect& ControlCap(UiRect& parent, std::string key, float height) {
  // Just these two names stand for mouse buttons and get a picture on a square cap; other names
  // are written out.
  if (key != "LMB" && key != "RMB") return KeyCap(parent, std::move(key), height);
  Image& cap = Piece(parent, "key", Vec2(height));
  UiKit::At(Icon(cap, key == "LMB" ? "mouse_left" : "mouse_right", MouseSize * height), Anchor::Center, {0, 1});
  return cap;
}

Clipboard Board(UiRect& parent, Vec2 boardSize, Vec2 boardOffset, Vec2 sheetSize, Vec2 sheetOffset) {
  Image& board = Lift(UiKit::At(Piece(parent, "board", boardSize), Anchor::Center, boardOffset), 10);
  // The sheet is a child of the board, so its offset counts from the board's centre. It is also
  // made to catch the pointer.
  return {board, Lift(UiKit::At(Piece(board, "paper_plain", sheetSize, true), Anchor::Center, sheetOffset), 3)};
}

Image& Clip(UiRect& board, float drop) {
  // A larger drop puts the clip further down from the board's top edge.
  return Lift(UiKit::At(Piece(board, "clip", {270, 89}), Anchor::Top, {0, -drop}), 5);
}

Image& Tape(UiRect& paper, const TapeStrip& strip, Vec2 anchor, Vec2 position, float tilt) {
  // With its pivot in the centre, `position` is that of the strip's middle, and the tilt turns it
  // about that point.
  Image& tape = UiStyle::Place(Piece(paper, strip.sprite, strip.size), anchor, Anchor::Center, position, strip.size);
  tape.SetTilt(tilt);
  return tape;
}

Image& OvalButton(UiRect& parent, std::string label, const Oval& look, std::function<void()> action) {
  Image& ring = Piece(parent, look.piece, look.size);
  Label& word =
      Marker(ring, std::move(label), look.fontSize, look.piece == "oval_red" ? Red : Pencil, TextAlign::Center);
  // The margin keeps the word off the drawn ring on all four sides; a long word shrinks within it
  // down to the least size.
  UiStyle::Fill(Fit(word, look.leastFontSize), look.margin.x, look.margin.y, look.margin.x, look.margin.y);
  Button& button = UiKit::Clickable(ring, std::move(action), look.hoverScale);
  if (look.tinted) button.Tinting(ring);
  return ring;
}

}  // namespace Notebook
