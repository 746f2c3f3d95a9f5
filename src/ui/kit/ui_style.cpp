/*
 * Makes the rounded panels, centred labels and gold buttons that plain screens use. `Title` and
 * `YellowButton` build on `Text` and `Rounded` and share one gold gradient. Apart from the button,
 * what is made here still has to be placed or sized by the caller.
 */
#include "ui/kit/ui_style.h"

#include "platform/canvas/label.h"
#include "platform/scene/resources.h"
#include "ui/kit/ui_kit.h"

namespace UiStyle {

namespace {

constexpr VerticalGradient Gold{Color::Hex(0xFFF4B8), Color::Hex(0xFFA812)};
constexpr Color OnGold = Color::Hex(0x3A2405);

}  // namespace

Image& Rounded(UiRect& parent, std::string name, Color color, bool raycast) {
  Image& image = Image::Create(parent, std::move(name), color);
  image.sprite = UiKit::RoundedSprite();
  // Slicing keeps the corners round at any size; a plain stretch would distort them on a wide
  // panel.
  image.mode = Image::Mode::Sliced;
  image.catchesPointer = raycast;
  return image;
}

Label& Text(UiRect& parent, std::string text, float size, Color color) {
  Label& label = Label::Create(parent, "Text");
  label.font = Resources::Load<Font>("UI/Money SDF");
  label.text = std::move(text);
  label.fontSize = size;
  label.color = color;
  label.align = TextAlign::Center;
  return label;
}

Label& Title(UiRect& parent, std::string text, float size) {
  Label& title = Text(parent, std::move(text), size, Colors::White);
  title.gradient = Gold;
  return title;
}

Image& YellowButton(UiRect& parent, std::string label, Vec2 size, std::function<void()> action) {
  Image& face = Rounded(parent, "Button", Colors::White);
  face.gradient = Gold;
  face.Box().size = size;
  // The lettering follows the button's height: a button 80 high gets a size of 40.
  Fill(Text(face, std::move(label), size.y / 2, OnGold));
  // Also makes the face catch the pointer, which `Rounded` left off.
  UiKit::OnClick(face, std::move(action));
  return face;
}

}  // namespace UiStyle
