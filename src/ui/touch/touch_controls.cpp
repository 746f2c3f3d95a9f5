#include "ui/touch/touch_controls.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/services/loc.h"
#include "platform/canvas/label.h"
#include "platform/scene/resources.h"
#include "platform/system/display.h"
#include "ui/kit/ui_kit.h"

namespace {

constexpr int SortingOrder = 100;
/// The view turns under any free finger to the right of this share of the safe area.
constexpr float LookAreaFrom = 0.43f;
constexpr float LargestCaption = 29;
/// A caption that will not fit its disc at its own size shrinks, at most to this.
constexpr float SmallestCaption = 11;

constexpr Color Slate{0.11f, 0.16f, 0.2f, 0.76f};
constexpr Color Highlight{0.42f, 0.75f, 0.8f, 0.92f};

struct Layout {
  TouchRole role;
  const char* name;
  /// The key of its caption in the string table.
  const char* caption;
  Vec2 anchor;
  Vec2 center;
  float diameter;
  Color tint = Slate;
};

/// In the order of picking.
const Layout Layouts[] = {
    {TouchRole::Stick, "Stick", nullptr, Anchor::BottomLeft, {124, 133}, 184, {0.67f, 0.81f, 0.85f, 0.52f}},
    {TouchRole::Crouch, "Crouch", "touch.crouch", Anchor::BottomLeft, {262, 60}, 66},
    {TouchRole::Tool, "Tool", "touch.tool", Anchor::BottomLeft, {341, 60}, 72},
    {TouchRole::Pause, "Pause", "touch.pause", Anchor::TopLeft, {49, -110}, 62},
    {TouchRole::Menu, "Menu", "touch.menu", Anchor::TopLeft, {120, -110}, 62},
    {TouchRole::Map, "Map", "touch.map", Anchor::TopLeft, {191, -110}, 62},
    {TouchRole::Jump, "Jump", "touch.jump", Anchor::BottomRight, {-177, 65}, 83},
    {TouchRole::Primary, "Primary", "touch.punch", Anchor::BottomRight, {-79, 94}, 103, {0.09f, 0.44f, 0.52f, 0.84f}},
    {TouchRole::Alt, "Alt", "touch.charge", Anchor::BottomRight, {-188, 158}, 78},
    {TouchRole::Interact, "Interact", "touch.use", Anchor::BottomRight, {-78, 199}, 83, {0.1f, 0.4f, 0.34f, 0.88f}},
};

SpritePtr Disc(bool hollow) {
  Bitmap bitmap = Bitmap::Paint({128, 128}, [hollow](int x, int y) {
    const float d = Distance(Vec2(x, y), Vec2(63.5f));
    const float alpha = Clamp01((64 - d) * 1.4f) * (hollow ? Clamp01(d - 60) * 0.75f + 0.25f : 1);
    return Color::Bytes(255, 255, 255, static_cast<int>(alpha * 255));
  });
  return Sprite::From(Texture::From(std::move(bitmap), {.mipmaps = false}));
}

Image& AddDisc(UiRect& parent, const char* name, Color tint, SpritePtr sprite) {
  Image& image = Image::Create(parent, name, tint);
  image.sprite = std::move(sprite);
  image.catchesPointer = false;
  return image;
}

/// A plain sans in the letter forms of the language's own country.
FontPtr CaptionFont() {
  if (FontPtr own = Resources::Load<Font>(fmt::format("Fonts/Lang/{}/Touch", Loc::Current()))) return own;
  return Resources::Load<Font>(Loc::Cjk() ? "Fonts/NotoSansSC-Bold" : "Fonts/Touch");
}

/// Letters keep this share of the disc's width clear of its rim on either side: a caption that reaches the rim reads
/// as running into the next disc, which on a narrow screen lies only a few pixels away.
constexpr float RimMargin = 0.08f;

/// As wide as the disc is, inside its margin, at the top and bottom of a line of that size.
float CaptionWidth(float diameter, float fontSize) {
  const float radius = diameter * (0.5f - RimMargin);
  return 2 * std::sqrt(radius * radius - fontSize * fontSize / 4);
}

Label& AddCaption(UiRect& button, const Layout& layout) {
  Label& label = Label::Create(button, "Label");
  label.fontSize = std::nearbyint(std::min(0.3f * layout.diameter, LargestCaption));
  label.minFontSize = SmallestCaption;
  UiStyle::Place(label, Anchor::Center, Anchor::Center, Vec2(0),
                 {CaptionWidth(layout.diameter, label.fontSize), layout.diameter});
  label.align = TextAlign::Center;
  label.color = Colors::White.WithAlpha(0.97f);
  return label;
}

/// A round button, or the stick, as the layout places it on the safe area.
TouchControls::Control AddControl(UiRect& safeRoot, const Layout& layout, const SpritePtr& disc) {
  Image& image = AddDisc(safeRoot, layout.name, layout.tint, layout.caption ? disc : Disc(true));
  UiStyle::Place(image, layout.anchor, Anchor::Center, layout.center, Vec2(layout.diameter));
  TouchControls::Control control{layout.role, &image, nullptr, layout.tint};
  if (layout.caption) {
    control.label = &AddCaption(image, layout);
    control.caption = layout.caption;
  }
  return control;
}

}  // namespace

TouchControls::TouchControls(Node& parent) {
  Canvas& canvas = Canvas::Create("TouchUi", SortingOrder);
  canvas.Owner().SetParent(&parent, Node::Keep::LocalPose);
  canvas.reference = {1280, 600};
  canvas.scaling = Canvas::Scaling::Expand;
  canvas.catchesPointer = false;
  safeRoot = &UiKit::At(UiKit::Box(canvas, "PlayerSafeArea"), Anchor::BottomLeft, Vec2(0), Vec2(0));
  Show(false);

  const SpritePtr disc = Disc(false);
  for (const Layout& layout : Layouts) controls.push_back(AddControl(*safeRoot, layout, disc));
  Image& knobImage = AddDisc(*Get(TouchRole::Stick).image, "Knob", {0.78f, 0.9f, 0.95f, 0.52f}, disc);
  knob = &UiKit::At(knobImage, Anchor::Center, Vec2(0), Vec2(70)).Box();
  Retitle();
}

void TouchControls::SetCaption(TouchRole role, std::string_view key) {
  Control& control = *std::ranges::find(controls, role, &Control::role);
  control.caption = key;
  control.label->text = Loc::T(key);
}

void TouchControls::Retitle() {
  const FontPtr font = CaptionFont();
  for (Control& control : controls) {
    if (!control.label) continue;
    control.label->font = font;
    control.label->text = Loc::T(control.caption);
  }
}

bool TouchControls::Shown() const { return safeRoot->Shown(); }

void TouchControls::Show(bool shown) { safeRoot->Show(shown); }

bool TouchControls::UpdateSafeArea() {
  const IVec2 size = Display::Size();
  if ((size == screenSize && Display::SafeArea() == safeArea) || size.x < 1 || size.y < 1) return false;
  screenSize = size;
  safeArea = Display::SafeArea();
  safeRoot->anchorMin = safeArea.min / Vec2(size);
  safeRoot->anchorMax = safeArea.max / Vec2(size);
  return true;
}

TouchRole TouchControls::Pick(Vec2 pixel) const {
  for (const Control& control : controls) {
    const UiRect& box = *control.image;
    if (box.Shown() && Length(box.PointFromScreen(pixel)) <= box.size.x / 2) return control.role;
  }
  return pixel.x >= safeArea.min.x + LookAreaFrom * safeArea.Size().x ? TouchRole::Look : TouchRole::None;
}

Vec2 TouchControls::StickPush(Vec2 pixel) const {
  const Vec2 push = Get(TouchRole::Stick).image->Box().PointFromScreen(pixel) / StickTravel;
  return LengthSquared(push) > 1 ? Normalized(push) : push;
}

void TouchControls::PlaceKnob(Vec2 push) { knob->position = push * StickTravel; }

const TouchControls::Control& TouchControls::Get(TouchRole role) const {
  return *std::ranges::find(controls, role, &Control::role);
}

void TouchControls::SetLit(const Control& control, bool lit) {
  control.image->color = lit ? Lerp(control.tint, Highlight, 0.52f) : control.tint;
}
