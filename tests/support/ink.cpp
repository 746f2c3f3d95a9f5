/*
 * Finds lines of a text whose ink touches, by painting the glyphs onto a grid of unit squares.
 * Field answers whether a point of a glyph is inked, and InkGrid maps each square back into the
 * glyph, asks the field and remembers which line inked the square last. Lines must be painted in
 * ascending order, since each one looks only for ink of the line before it.
 */
#include "support/ink.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/text/internal/glyph_atlas.h"

namespace {

/// A glyph's distance field, sampled as the text shader samples its page.
class Field {
 public:
  explicit Field(const Glyph& glyph)
      : size(GlyphAtlas::FieldOf(glyph).Size() * float{GlyphAtlas::TexelsPerEm}),
        texels(GlyphAtlas::FieldTexels(glyph)) {}

  /// At (0, 0) the field's bottom left, at (1, 1) its top right.
  bool Inked(Vec2 at, float weight) const {
    // Texel centres lie at halves, hence the 0.5. In a field 10 texels wide, 0.5 becomes 4.5 and
    // blends texels 4 and 5 equally; the clamp repeats the edge texels.
    const Vec2 texel = glm::clamp(at * Vec2(size) - 0.5f, Vec2(0), Vec2(size - 1));
    const IVec2 low(texel);
    const IVec2 high = glm::min(low + 1, size - 1);
    const Vec2 part = texel - Vec2(low);
    const auto value = [&](int x, int y) {
      return static_cast<float>(texels[static_cast<std::size_t>(y) * size.x + x]) / 255;
    };
    const float bottom = glm::mix(value(low.x, low.y), value(high.x, low.y), part.x);
    const float top = glm::mix(value(low.x, high.y), value(high.x, high.y), part.x);
    constexpr float Spread = float{GlyphAtlas::SpreadTexels} / GlyphAtlas::TexelsPerEm;
    // A stored value of one half is the outline itself, at distance 0. The weight pushes the
    // outline out by half its amount, so 0.1 inks points up to 0.05 em outside.
    return (glm::mix(bottom, top, part.y) * 2 - 1) * Spread + weight * 0.5f > 0;
  }

 private:
  IVec2 size;
  std::vector<std::uint8_t> texels;
};

const Field& FieldOf(const Glyph& glyph) {
  // Keyed by address, so a glyph must stay where it is. The map is never destroyed, and its
  // references stay valid as it grows.
  static auto& fields = *new std::map<const Glyph*, Field>;
  return fields.try_emplace(&glyph, glyph).first->second;
}

/// Which line has last inked each unit square of the text's surroundings.
class InkGrid {
 public:
  // A box 100 wide at font size 20 gets 100 + 40 + 1 squares; the extra one makes up for rounding
  // the origin down.
  explicit InkGrid(const TextLayout& layout)
      : origin(glm::floor(layout.bounds.min) - Margin * layout.fontSize),
        size(IVec2(glm::ceil(layout.bounds.Size() + 2 * Margin * layout.fontSize)) + 1),
        owners(static_cast<std::size_t>(size.x) * size.y, Nobody) {}

  void Ink(const PlacedGlyph& placed, std::set<int>& touching) {
    const auto& [bottomLeft, topLeft, topRight, bottomRight] = placed.corners;
    const Vec2 across = bottomRight - bottomLeft;
    const Vec2 up = topLeft - bottomLeft;
    const float determinant = across.x * up.y - across.y * up.x;
    const Vec2 low = glm::min(glm::min(bottomLeft, topLeft), glm::min(topRight, bottomRight));
    const Vec2 high = glm::max(glm::max(bottomLeft, topLeft), glm::max(topRight, bottomRight));
    const Field& field = FieldOf(*placed.glyph);
    for (int y = Cell(low.y - origin.y); y <= Cell(high.y - origin.y); ++y) {
      for (int x = Cell(low.x - origin.x); x <= Cell(high.x - origin.x); ++x) {
        const Vec2 from = origin + Vec2(x, y) + 0.5f - bottomLeft;
        // Solves from = at.x * across + at.y * up, so turned and slanted glyphs work too. Squares
        // of the bounding box that fall outside the glyph's own quad are skipped next.
        const Vec2 at{(from.x * up.y - from.y * up.x) / determinant,
                      (across.x * from.y - across.y * from.x) / determinant};
        if (glm::any(glm::lessThan(at, Vec2(0))) || glm::any(glm::greaterThan(at, Vec2(1)))) continue;
        if (field.Inked(at, placed.weight)) Mark({x, y}, placed.line, touching);
      }
    }
  }

 private:
  /// Room for letters that the hand has pushed out of the lines' box, in em.
  static constexpr float Margin = 1;
  static constexpr int Nobody = -2;

  int Cell(float at) const { return static_cast<int>(std::floor(at)); }

  void Mark(IVec2 cell, int line, std::set<int>& touching) {
    // Looks one square around the ink, diagonals included, so a near miss counts as touching.
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const IVec2 near = glm::clamp(cell + IVec2(dx, dy), IVec2(0), size - 1);
        if (owners[Index(near)] == line - 1) touching.insert(line - 1);
      }
    }
    owners[Index(glm::clamp(cell, IVec2(0), size - 1))] = line;
  }

  std::size_t Index(IVec2 cell) const { return static_cast<std::size_t>(cell.y) * size.x + cell.x; }

  Vec2 origin;
  IVec2 size;
  std::vector<int> owners;
};

}  // namespace

std::vector<int> LinesThatTouch(const TextLayout& layout) {
  InkGrid grid(layout);
  std::vector<const PlacedGlyph*> glyphs;
  for (const PlacedGlyph& placed : layout.glyphs) {
    // Entries without a glyph have nothing to paint, and Ink would dereference the null.
    if (placed.glyph) glyphs.push_back(&placed);
  }
  // A line's own letters may touch; only an earlier line's ink counts against it.
  std::ranges::stable_sort(glyphs, {}, &PlacedGlyph::line);
  std::set<int> touching;
  for (const PlacedGlyph* placed : glyphs) grid.Ink(*placed, touching);
  return {touching.begin(), touching.end()};
}
