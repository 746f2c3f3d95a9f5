#include "player/vacuum/tank_gauge.h"

#include <array>

#include "game/services/loc.h"
#include "platform/core/noise.h"
#include "platform/text/utf8.h"
#include "player/motion.h"
#include "player/vacuum/vacuum.h"
#include "ui/hud/hud.h"
#include "ui/kit/notebook.h"

const std::array<Vacuum::GaugeStyle, Vacuum::ModelCount> Vacuum::Gauges{{
    {180, Color::Bytes(132, 140, 149), Color::Bytes(210, 216, 222), {0.62f, 0.86f, 1}, 12, false},
    {205, Color::Bytes(90, 106, 54), Color::Bytes(166, 182, 118), {0.45f, 1, 0.88f}, 16, false},
    {228, Color::Bytes(216, 168, 34), Color::Bytes(255, 226, 122), {1, 0.8f, 0.42f}, 20, true},
    {240, Color::Bytes(200, 98, 24), Color::Bytes(255, 176, 104), {0.78f, 1, 0.45f}, 22, true},
    {252, Color::Bytes(110, 98, 96), Color::Bytes(184, 172, 168), {1, 0.95f, 0.86f}, 24, true},
    {268, Color::Bytes(74, 44, 120), Color::Bytes(166, 134, 216), {0.88f, 0.7f, 1}, 28, true},
}};

namespace {

constexpr Color Alarm{1, 0.28f, 0.22f};
constexpr Color Amber{1, 0.72f, 0.25f};
constexpr Color Glass = Color::Bytes(13, 20, 19);

// Every gauge is laid out at this size, and then scaled to its own.
constexpr float Face = 220;
constexpr float LedRadius = 84;
/// Fewer LEDs than this are widened to fill the ring.
constexpr int FineLeds = 24;
constexpr float StatusY = -52;
constexpr float StatusWidth = 84;

template <class Element>
Element& Centred(Element& element, Vec2 position, Vec2 size) {
  return UiKit::At(element, Anchor::Center, position, size);
}

/// Only a short word has room to be spaced out.
bool IsShort(std::string_view text) { return Utf8::Length(text) <= 5; }

}  // namespace

TankGauge& TankGauge::Create(Node& canvas, int model) {
  const Vacuum::GaugeStyle& style = Vacuum::Gauges[Vacuum::ModelFor(model)];
  UiRect& display = UiKit::Box(*canvas.Get<UiRect>(), "CapacityDisplay");
  UiKit::At(display, Anchor::BottomRight, Hud::GaugePosition(), Vec2(Face)).SetScale(style.size / Face);
  return display.Owner().Add<TankGauge>(style);
}

void TankGauge::OnCreate() {
  UiRect& face = *Owner().Get<UiRect>();
  glowMat = Notebook::GlowMat()->Copy();
  glowMat->Set("_UnderlayColor", style.lit.WithAlpha(0.5f));

  glow = &Centred(Image::Create(face, "Glow"), Vec2(0), Vec2(300));
  glow->sprite = UiKit::Glow();
  glow->catchesPointer = false;
  BuildBezel(face);
  UiKit::Disc(face, "Glass", Glass, 196);
  BuildLeds(face);
  BuildTexts(face);
  lamp = &UiKit::Disc(face, "Lamp", style.lit, 10);
}

void TankGauge::BuildBezel(UiRect& face) const {
  if (!style.square) {
    UiKit::Disc(face, "Bezel", style.bezel, Face);
    UiKit::RingImage(face, "BezelEdge", style.edge, Face);
    return;
  }
  const auto plate = [&](std::string name, Color color, float fineness, float size) {
    Centred(UiStyle::Rounded(face, std::move(name), color), Vec2(0), Vec2(size)).pixelsPerUnitMultiplier = fineness;
  };
  plate("Bezel", style.bezel, 1.4f, Face);
  plate("BezelEdge", style.edge, 1.6f, 208);
  plate("BezelFace", style.bezel, 1.8f, 200);
  for (int i = 0; i < 4; ++i) {
    UiKit::Disc(face, "Bolt" + std::to_string(i), style.edge, 12).Box().position = {i % 2 ? 88 : -88, i < 2 ? 88 : -88};
  }
}

void TankGauge::BuildLeds(UiRect& face) {
  const auto total = static_cast<float>(style.leds);
  const Vec2 size(style.leds < FineLeds ? 0.8f * 216 / total : 9, 18);
  for (int i = 0; i < style.leds; ++i) {
    const float tilt = -360 * static_cast<float>(i) / total;
    Image& led = UiStyle::Rounded(face, "Led" + std::to_string(i), style.lit);
    Centred(led, Vec2(Euler(0, 0, tilt) * (Axis::Up * LedRadius)), size).SetTilt(tilt);
    led.pixelsPerUnitMultiplier = 6;
    leds.push_back(&led);
  }
}

void TankGauge::BuildTexts(UiRect& face) {
  label = &Notebook::Fit(Text(face, 17, 46), 9);
  label->text = Loc::T("vacuum.tank");
  label->characterSpacing = IsShort(label->text) ? 18 : 8;
  label->color.a = 0.55f;
  label->Box().size.x = 104;

  count = &Notebook::Fit(Text(face, 62, 8), 28);
  count->Box().size = {150, 54};
  count->align = TextAlign::Midline;

  // Only the count and the words glow; the capacity is in the font's plain lettering, even when the tank is full.
  capacity = &Text(face, 20, -29);
  capacity->material = nullptr;

  status = &Notebook::Fit(Text(face, 15, StatusY), 8);
  status->Box().size = {StatusWidth, 18};
}

Label& TankGauge::Text(UiRect& face, float fontSize, float y) const {
  return Centred(Notebook::Tech(face, {}, fontSize, style.lit), {0, y}, {170, 1.2f * fontSize});
}

void TankGauge::Show(const VacuumState& vacuum) {
  const bool full = vacuum.fullWarning;
  const bool blink = Wave(14) >= 0;
  const float pulse = full && !blink ? 0.35f : 1;
  const Color main = full ? Alarm : style.lit;

  for (Label* text : {label, count, status}) text->material = full ? Notebook::AlarmMat() : glowMat;
  glow->color = main.WithAlpha(0.12f + 0.25f * vacuum.power);
  count->text = std::to_string(vacuum.Stored());
  count->color = main.WithAlpha(pulse);
  capacity->text = "/ " + Loc::N(vacuum.capacity);
  capacity->color = main.WithAlpha(0.6f);
  ShowLeds(vacuum, main, pulse);
  ShowStatus(vacuum, blink, pulse);
}

void TankGauge::ShowLeds(const VacuumState& vacuum, Color main, float pulse) {
  const float fill = InverseLerp(0, static_cast<float>(vacuum.capacity), static_cast<float>(vacuum.Stored()));
  const int lit = CeilToInt(fill * static_cast<float>(style.leds) - 0.001f);
  const float unlitAlpha = vacuum.fullWarning ? 0.12f : 0.1f;
  for (int i = 0; i < style.leds; ++i) leds[i]->color = main.WithAlpha((i < lit ? 1 : unlitAlpha) * pulse);
  if (vacuum.sucking && lit > 0) leds[lit - 1]->color.a *= 0.65f + 0.35f * Perlin(NoiseTime(20), 0);
}

void TankGauge::ShowStatus(const VacuumState& vacuum, bool blink, float pulse) {
  const auto show = [&](std::string_view key, Color color, float textAlpha, float lampAlpha) {
    if (std::string text = Loc::T(key); text != status->text) LayoutStatus(std::move(text));
    status->color = color.WithAlpha(textAlpha);
    lamp->color = color.WithAlpha(lampAlpha);
  };
  if (vacuum.fullWarning) return show("vacuum.full", Alarm, pulse, blink ? 1 : 0);
  if (vacuum.blowing) return show("vacuum.blow", Amber, 0.8f, 1);
  if (vacuum.sucking) return show("vacuum.suck", style.lit, 0.8f, 1);
  show("dial.ready", style.lit, 0.8f, 0.55f);
}

void TankGauge::LayoutStatus(std::string text) {
  status->characterSpacing = IsShort(text) ? 12 : 4;
  status->text = std::move(text);

  // The lamp and the word are centred as one.
  constexpr float LampRoom = 16;
  const float width = std::min(status->DrawnSize().x, StatusWidth);
  const float left = -(width + LampRoom) / 2;
  lamp->Box().position = {left + 5, StatusY};
  status->Box().position = {left + LampRoom + width / 2, StatusY};
}
