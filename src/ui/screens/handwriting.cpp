#include "ui/screens/handwriting.h"

#include <algorithm>
#include <array>

#include "platform/canvas/label.h"

namespace {

/// The independent draws for a letter or a line.
enum Draw : std::uint32_t { Bounce = 1, Lean = 2, Size = 3, Fade = 4, LineSlope = 7, LineLean = 9 };

/// Between the ink of two lines, in em.
constexpr float Clearance = 0.04f;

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

/// Around the glyph's ink as it now stands, its weight included.
Rect InkBounds(const PlacedGlyph& glyph, float fontSize) {
  const Vec2 origin = glyph.corners[0];
  const Vec2 across = glyph.corners[3] - origin;
  const Vec2 up = glyph.corners[1] - origin;
  const auto at = [&](float x, float y) { return origin + x * across + y * up; };
  const Rect& share = glyph.ink;
  const std::array<Vec2, 4> ink{at(share.min.x, share.min.y), at(share.min.x, share.max.y),
                                at(share.max.x, share.max.y), at(share.max.x, share.min.y)};
  const Vec2 weight(glyph.weight / 2 * fontSize);
  Rect bounds{ink[0], ink[0]};
  for (const Vec2& corner : ink) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
  return {bounds.min - weight, bounds.max + weight};
}

/// The slopes of two lines may close them in by more than the room between them. A writer takes a letter down past
/// the one above it, and never writes through it.
void KeepClearOfTheLineAbove(TextLayout& layout) {
  const float clearance = Clearance * layout.fontSize;
  std::vector<Rect> above;
  std::vector<Rect> current;
  int line = -1;
  for (PlacedGlyph& glyph : layout.glyphs) {
    if (glyph.line != line) {
      above = glyph.line == line + 1 ? std::move(current) : std::vector<Rect>();
      current.clear();
      line = glyph.line;
    }
    const Rect ink = InkBounds(glyph, layout.fontSize);
    float drop = 0;
    for (const Rect& upper : above) {
      if (upper.max.x + clearance > ink.min.x && upper.min.x - clearance < ink.max.x)
        drop = std::max(drop, ink.max.y + clearance - upper.min.y);
    }
    for (Vec2& corner : glyph.corners) corner.y -= drop;
    current.push_back({ink.min - Vec2(0, drop), ink.max - Vec2(0, drop)});
  }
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
  KeepClearOfTheLineAbove(layout);
}
