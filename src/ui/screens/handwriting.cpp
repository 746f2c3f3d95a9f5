#include "ui/screens/handwriting.h"

#include "platform/canvas/label.h"

namespace {

/// The independent draws for a letter or a line.
enum Draw : std::uint32_t { Bounce = 1, Lean = 2, Size = 3, Fade = 4, LineSlope = 7, LineLean = 9 };

/// In -1..1.
float Noise(std::int32_t seed, int index, Draw draw) {
  std::uint32_t h = static_cast<std::uint32_t>(seed) * 374761393u + static_cast<std::uint32_t>(index) * 668265263u +
                    draw * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / 16777215 * 2 - 1;
}

/// `unit` is the height of a letter.
void Wobble(PlacedGlyph& glyph, Vec2 lineOrigin, float unit, std::int32_t seed, const Handwriting::Hand& hand) {
  const auto own = [&](Draw draw) { return Noise(seed, glyph.character, draw); };
  const Vec2 pivot{(glyph.corners[0].x + glyph.corners[2].x) / 2, lineOrigin.y};
  const float along = pivot.x - lineOrigin.x;
  // Doubles, because the seed is a phase too and would swallow the other terms of a float.
  const double line = glyph.line;
  const double u = along / unit;

  const float slope = std::tan(hand.lineSlope * Noise(seed, glyph.line, LineSlope) * DegToRad);
  const double wave = 0.4 * std::sin(4.1 * line + 1.3 * u) + 0.6 * std::sin(1.7 * line + 0.001 * seed + 0.55 * u);
  const float rise = slope * along + unit * (hand.bounce * own(Bounce) + hand.drift * static_cast<float>(wave));
  const Quat turn = Euler(0, 0, hand.lean * (own(Lean) + 0.4f * Noise(seed, glyph.line, LineLean)));
  const float scale = 1 + hand.sizeJitter * own(Size);
  for (Vec2& corner : glyph.corners) corner = pivot + Vec2(turn * Vec3((corner - pivot) * scale, 0)) + Vec2(0, rise);

  const auto dryness = static_cast<float>(0.5 + 0.5 * std::sin(0.002 * seed + 2.3 * line + 0.35 * u));
  glyph.alpha *= Clamp01(1 - (0.6f + 0.4f * own(Fade)) * hand.inkFade * dryness);
}

}  // namespace

Handwriting& Handwriting::On(Label& label) {
  Handwriting* existing = label.Owner().Get<Handwriting>();
  return existing ? *existing : label.Owner().Add<Handwriting>();
}

void Handwriting::OnEnable() {
  text = Owner().Get<Label>();
  if (text) text->LaidOut.Subscribe(*this, [this](TextLayout& layout) { Apply(layout); });
}

void Handwriting::OnDisable() {
  if (text) text->LaidOut.Unsubscribe(*this);
}

void Handwriting::Apply(TextLayout& layout) const {
  if (layout.glyphs.empty()) return;
  const auto seed = static_cast<std::int32_t>(std::hash<std::string>()(text->text));
  const float unit = 0.75f * layout.glyphs.front().lineHeight;
  for (PlacedGlyph& glyph : layout.glyphs) Wobble(glyph, layout.lines[glyph.line].origin, unit, seed, hand);
}
