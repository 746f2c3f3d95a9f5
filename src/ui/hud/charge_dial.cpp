/*
 * Draws the punch gauge from the state of the punch rig. The constructor builds the fixed parts
 * and keeps pointers to the moving ones. Each `Update` condenses the rig into one `Reading`, with
 * charging ahead of cooldown and cooldown ahead of ready, and copies it to the arc, needle and
 * texts. The state line is laid out anew only when its word or the mouse key changes.
 */
#include "ui/hud/charge_dial.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/services/loc.h"
#include "platform/text/utf8.h"
#include "player/fists/punch_rig.h"
#include "ui/hud/hud.h"
#include "ui/kit/notebook.h"
#include "ui/touch/android_touch_bridge.h"

namespace {

constexpr Color DialBlue{0.42f, 0.74f, 1};
constexpr Color DialGreen{0.36f, 1, 0.5f};
constexpr Color DialAmber{1, 0.72f, 0.25f};

// The arc starts this many degrees clockwise from straight down, and spans this much of a full circle.
constexpr float DialStart = 30;
constexpr float DialArc = 300.0f / 360;

constexpr float Size = 220;
constexpr float BoltRadius = 103;
constexpr float StateY = -42;

// Charge 0 gives 30 degrees, 0.5 gives 180, which is straight up, and 1 gives 330.
constexpr float AngleOf(float charge) { return DialStart + 360 * DialArc * charge; }

/// The part of a ring between two charges.
Image& ArcRing(UiRect& dial, std::string name, Color color, float size, float from, float to) {
  Image& ring = UiKit::RingImage(dial, std::move(name), color, size);
  ring.mode = Image::Mode::Radial;
  // The fill is a share of the full circle, so even a ring from 0 to 1 fills only five sixths of
  // it.
  ring.fill = (to - from) * DialArc;
  ring.SetTilt(-AngleOf(from));
  return ring;
}

Label& DialText(UiRect& dial, float fontSize, Vec2 box, float y) {
  return UiKit::At(Notebook::Fit(Notebook::Tech(dial, "", fontSize, DialBlue), 9), Anchor::Center, {0, y}, box);
}

/// Only a short word has room to be spaced out.
float SpacingFor(std::string_view word) {
  // Counts characters rather than bytes, so that a word in a non-Latin script is not taken for a
  // longer one.
  const auto letters = Utf8::Length(word);
  return letters <= 4 ? 12 : letters <= 6 ? 6 : 2;
}

}  // namespace

ChargeDial::Reading ChargeDial::Reading::Of(const PunchRig& rig) {
  if (rig.Charging()) {
    const float charge = rig.Charge();
    if (PunchRig::InGreen(charge)) return {DialGreen, charge, Loc::T("dial.now"), Loc::T("dial.let_go"), 1.05f};
    return {DialBlue, charge, std::to_string(RoundToInt(charge * 100)), Loc::T("dial.hold")};
  }
  if (const float left = rig.CooldownLeft(); left > 0) {
    const std::string seconds = *Culture::System().Format("{0:0.0}", std::array{FormatArg(left)});
    // The arc refills as the cooldown runs out: 0.5 s left of 2 s gives 0.75. The lower bound
    // keeps a total of zero from dividing.
    return {DialAmber, 1 - left / std::max(rig.CooldownTotal(), 0.01f), seconds, Loc::T("dial.cooldown")};
  }
  return {.color = DialBlue, .fill = 1, .figure = Loc::T("dial.ready"), .state = Loc::T("dial.hold"), .ready = true};
}

ChargeDial::ChargeDial(UiRect& canvas) : dial(UiKit::Box(canvas, "ChargeDial")) {
  UiKit::At(dial, Anchor::BottomRight, Hud::GaugePosition(), Vec2(Size));
  BuildCase();
  BuildScale();
  BuildTexts();
  dial.Show(false);
}

void ChargeDial::BuildCase() {
  UiKit::Disc(dial, "Bezel", Color::Bytes(75, 80, 88), Size);
  UiKit::RingImage(dial, "Edge", Color::Bytes(185, 192, 200), Size);
  UiKit::Disc(dial, "Glass", Color::Bytes(13, 19, 26), 192);
  // On the diagonals, named by sixteenths of a turn.
  for (const int sixteenth : {2, 6, 10, 14}) {
    UiRect& bolt = UiKit::Disc(dial, fmt::format("Bolt{}", sixteenth), Color::Bytes(214, 219, 224), 9);
    const float angle = 22.5f * static_cast<float>(sixteenth) * DegToRad;
    // Sine for x and cosine for y measure the angle clockwise from the top. Sixteenth 2 is 45
    // degrees, which puts the bolt at about (73, 73), on the rim between glass and edge.
    bolt.position = BoltRadius * Vec2(std::sin(angle), std::cos(angle));
  }
}

void ChargeDial::BuildScale() {
  ArcRing(dial, "Track", Colors::White.WithAlpha(0.1f), 176, 0, 1);
  fill = &ArcRing(dial, "Fill", DialBlue, 176, 0, 0);
  ArcRing(dial, "Green", DialGreen, 190, PunchRig::GreenFrom, PunchRig::GreenTo);
  // The tip sits off the centre of this box, so tilting the box swings the tip round the dial.
  needle = &UiKit::Box(dial, "Needle");
  UiKit::At(Image::Create(*needle, "Tip"), Anchor::Center, {0, 79}, {7, 30}).catchesPointer = false;
}

void ChargeDial::BuildTexts() {
  Label& caption = DialText(dial, 16, {150, 20}, 42);
  caption.text = Loc::T("dial.charge");
  caption.color.a = 0.6f;
  caption.characterSpacing = 16;
  figure = &DialText(dial, 52, {112, 62}, 2);
  state = &DialText(dial, 15, {150, 20}, StateY);
  state->align = TextAlign::Midline;
  mouse = &Notebook::ControlCap(dial, "RMB", 28);
}

void ChargeDial::Update(const PunchRig& rig) {
  dial.Show(rig.Current() == PunchRig::Tool::Hands);
  // While another tool is in hand the parts keep their last values; they are refreshed in the same
  // call that shows the dial again.
  if (!dial.Shown()) return;

  const Reading reading = Reading::Of(rig);
  dial.SetScale(reading.scale);
  fill->fill = reading.fill * DialArc;
  fill->color = figure->color = state->color = reading.color;
  needle->Show(rig.Charging());
  // The tip is drawn pointing up, so half a charge needs no tilt, and an empty one needs 150
  // degrees.
  needle->SetTilt(180 - AngleOf(reading.fill));
  figure->text = reading.figure;
  // "100" still fits the large size, while four characters such as "12.5" take the small one.
  figure->fontSize = Utf8::Length(reading.figure) < 4 ? 52 : 38;

  const bool withMouse = reading.ready && !AndroidTouchBridge::Active();
  if (reading.state != state->text || withMouse != mouse->Shown()) LayOutState(reading.state, withMouse);
}

void ChargeDial::LayOutState(const std::string& text, bool withMouse) {
  const float mouseRoom = withMouse ? 31 : 0;
  UiRect& box = *state;
  state->text = text;
  state->characterSpacing = SpacingFor(text);
  // Text, spacing and box width must all be set before the drawn width is measured below.
  box.size.x = 100 - mouseRoom;

  // The key and the word are centred as one.
  const float width = std::min(state->DrawnSize().x, box.size.x);
  box.position.x = mouseRoom / 2;
  // With a word 60 wide and 31 for the key, the pair spans -45.5 to 45.5: the word is centred at
  // 15.5 and the key sits at -32.5.
  mouse->position = {13 - (width + mouseRoom) / 2, StateY - 2};
  mouse->Show(withMouse);
}
