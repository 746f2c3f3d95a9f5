#include "platform/text/text_layout.h"

#include <algorithm>

#include "platform/text/internal/shaped_text.h"

namespace {

// A line's own box, in em, the same for every typeface: a screen keeps its proportions in all languages, whatever room
// a typeface claims for accents that it rarely uses. Only the step to the next line is the typeface's own.
constexpr float Ascender = 0.93f;
constexpr float LineHeight = 1.16f;

/// Automatic sizing stops within this fraction of the greatest size.
constexpr float SizePrecision = 0.002f;
/// Of the font size; forgives the rounding in a box that was sized to its text.
constexpr float FitTolerance = 1e-3f;

/// 0 left, 0.5 centre, 1 right.
float Across(TextAlign align) { return static_cast<float>(static_cast<int>(align) % 3) / 2; }

bool OnMidline(TextAlign align) { return align >= TextAlign::MidlineLeft; }

/// 0 top, 0.5 middle, 1 bottom.
float Down(TextAlign align) {
  const int row = static_cast<int>(align) / 3;
  return OnMidline(align) ? 0.5f : static_cast<float>(row) / 2;
}

/// A text broken into lines at one font size.
struct Setting {
  Setting(const ShapedText& text, const Lettering& lettering, float fontSize, Vec2 boxSize)
      : size(fontSize),
        // Line spacing adds to the typeface's own: a script that fills more of the em needs more room between lines.
        lineStep((text.metrics.Height() + text.metrics.gap + lettering.lineSpacing / 100) * size),
        lines(text.BreakLines(boxSize.x / size)),
        extent(std::ranges::max(lines, {}, &ShapedText::Line::width).width * size,
               LineHeight * size + lineStep * static_cast<float>(lines.size() - 1)),
        tooWide(extent.x > boxSize.x + FitTolerance * size ||
                std::ranges::any_of(lines, &ShapedText::Line::splitsWord)),
        tooTall(extent.y > boxSize.y + FitTolerance * size) {}

  bool Fits() const { return !tooWide && !tooTall; }

  float size;
  float lineStep;
  std::vector<ShapedText::Line> lines;
  Vec2 extent;
  bool tooWide;
  bool tooTall;
};

Setting FittedSetting(const ShapedText& text, const Lettering& lettering, Vec2 boxSize) {
  const auto at = [&](float size) { return Setting(text, lettering, size, boxSize); };
  float tooLarge = lettering.fontSize;
  Setting greatest = at(tooLarge);
  if (!lettering.minFontSize || greatest.Fits()) return greatest;

  float size = std::min(*lettering.minFontSize, tooLarge);
  while (tooLarge - size > SizePrecision * lettering.fontSize) {
    const float middle = (size + tooLarge) / 2;
    (at(middle).Fits() ? size : tooLarge) = middle;
  }
  return at(size);
}

/// From the first baseline: the middle of all that is inked.
float InkMiddle(const ShapedText& text, const Setting& setting) {
  float top = -INFINITY;
  float bottom = INFINITY;
  int line = 0;
  for (const ShapedText::Mark& mark : text.marks) {
    while (mark.character >= setting.lines[line].end) ++line;
    const float baseline = -setting.lineStep * static_cast<float>(line);
    top = std::max(top, baseline + mark.ink.max.y * setting.size);
    bottom = std::min(bottom, baseline + mark.ink.min.y * setting.size);
  }
  return (top + bottom) / 2;
}

float FirstBaseline(const ShapedText& text, const Setting& setting, TextAlign align, Rect box) {
  if (OnMidline(align) && !text.marks.empty()) return box.Center().y - InkMiddle(text, setting);
  return box.max.y - (box.Size().y - setting.extent.y) * Down(align) - Ascender * setting.size;
}

void PlaceLines(TextLayout& layout, const ShapedText& text, const Setting& setting, TextAlign align, Rect box) {
  const auto startOf = [&](float width) { return box.min.x + (box.Size().x - width) * Across(align); };
  float baseline = FirstBaseline(text, setting, align, box);
  const Vec2 topLeft(startOf(setting.extent.x), baseline + Ascender * setting.size);
  layout.bounds = {topLeft - Vec2(0, setting.extent.y), topLeft + Vec2(setting.extent.x, 0)};

  float end = 0;
  for (const ShapedText::Line& line : setting.lines) {
    const float start = startOf(line.width * setting.size);
    layout.lines.push_back({{start, baseline}, line.width * setting.size});
    baseline -= setting.lineStep;

    float pen = 0;
    for (int i = line.begin; i < line.end; ++i) {
      pen = text.PenAt(i, pen, box.Size().x / setting.size);
      layout.carets.push_back(start + pen * setting.size);
      pen += text.advances[i];
    }
    end = start + pen * setting.size;
  }
  layout.carets.push_back(end);
}

void PlaceGlyphs(TextLayout& layout, const ShapedText& text, const Setting& setting) {
  int line = 0;
  layout.glyphs.reserve(text.marks.size());
  for (const ShapedText::Mark& mark : text.marks) {
    while (mark.character >= setting.lines[line].end) ++line;
    const Vec2 pen(layout.carets[mark.character], layout.lines[line].origin.y);
    const StyledCharacter& style = text.characters[mark.character];
    layout.glyphs.push_back(
        {.corners = Rect{pen + mark.quad.min * setting.size, pen + mark.quad.max * setting.size}.Corners(),
         .ink = {(mark.ink.min - mark.quad.min) / mark.quad.Size(), (mark.ink.max - mark.quad.min) / mark.quad.Size()},
         .character = mark.character,
         .line = line,
         .lineHeight = text.metrics.Height() * setting.size,
         .color = style.color,
         .glyph = mark.glyph,
         .picture = style.picture,
         .weight = mark.weight});
  }
}

}  // namespace

TextLayout TextLayout::Of(const Lettering& lettering, Rect box) {
  const ShapedText text(lettering);
  const Setting setting = FittedSetting(text, lettering, box.Size());
  TextLayout layout;
  layout.fontSize = setting.size;
  layout.overflows = setting.tooWide || (setting.tooTall && setting.lines.size() > 1);
  PlaceLines(layout, text, setting, lettering.align, box);
  PlaceGlyphs(layout, text, setting);
  return layout;
}

float PreferredWidthOf(const Lettering& lettering) {
  Lettering unwrapped = lettering;
  unwrapped.wraps = false;
  return Setting(ShapedText(unwrapped), unwrapped, unwrapped.fontSize, Vec2(0)).extent.x;
}

bool CachedLayout::Refresh(const Lettering& lettering, Rect box) {
  if (setFrom == lettering && setIn == box) return false;
  layout = TextLayout::Of(lettering, box);
  setFrom = lettering;
  setIn = box;
  return true;
}
