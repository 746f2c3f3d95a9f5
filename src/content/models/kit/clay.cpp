/*
 * Models soft forms as a signed distance, negative inside, which each capsule changes in turn.
 * `Skin` samples that distance on a lattice, puts a vertex in each cell where the sign changes and
 * joins neighbouring cells with quads. Lumps must be applied in the order they were added, since a
 * carved one cuts only what came before it. To save work, lumps are skipped where they are too far
 * off to move the surface.
 */
#include "content/models/kit/clay.h"

#include <algorithm>
#include <array>
#include <optional>

#include "content/models/kit/lattice.h"

namespace {

/// The distance to no clay at all.
constexpr float Far = 10;
/// The corners of a tetrahedron: the fewest samples that give a slope.
const std::array<Vec3, 4> Probes{{{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}}};

IVec3 Unit(int axis) { return {axis == 0, axis == 1, axis == 2}; }

/// The middle of the points where the surface cuts the edges of a cell.
std::optional<Vec3> Crossing(const Lattice<float>& field, IVec3 cell) {
  // Bit 0 of a corner's number is x, bit 1 is y and bit 2 is z.
  const auto cornerOf = [&](int bits) { return cell + IVec3(bits & 1, bits >> 1 & 1, bits >> 2); };
  std::array<float, 8> distances{};
  int inside = 0;
  for (int corner = 0; corner < 8; ++corner) inside += (distances[corner] = field[cornerOf(corner)]) < 0 ? 1 : 0;
  if (inside == 0 || inside == 8) return std::nullopt;

  Vec4 sum;
  for (int a = 0; a < 8; ++a) {
    // Setting a bit that is already set gives `a` again, which the sign test skips, so each of the
    // twelve edges counts once.
    for (const int b : {a | 1, a | 2, a | 4}) {
      if ((distances[a] < 0) == (distances[b] < 0)) continue;
      const float t = InverseLerp(distances[a], distances[b], 0);
      sum += Vec4(Lerp(field.PointOf(cornerOf(a)), field.PointOf(cornerOf(b)), t), 1);
    }
  }
  // `w` counts the cut edges. It is at least 1 here, because corners of both signs must have an
  // edge between them.
  return Vec3(sum) / sum.w;
}

}  // namespace

float Capsule::DistanceTo(Vec3 point) const {
  const Vec3 line = to - from;
  // The tiny addend keeps a ball, whose line has no length, from dividing zero by zero.
  const float t = Clamp01(Dot(point - from, line) / (LengthSquared(line) + 1e-12f));
  return Distance(point, from + line * t) - (fromRadius + (toRadius - fromRadius) * t);
}

float Clay::Lump::Apply(Vec3 point, float& distance) const {
  const float sign = carved ? -1 : 1;
  const float before = distance * sign;
  const float own = capsule.DistanceTo(point);
  const float share = Clamp01(0.5f + 0.5f * (before - own) / blend);
  distance = sign * (std::min(before, own) - blend * std::min(share, 1 - share) * std::min(share, 1 - share));
  return share;
}

// Outside this box the lump can only alter distances that are, and stay, further than `margin`
// from the surface. Skipping it there never flips a sign.
Bounds Clay::Lump::Reach(float margin) const {
  const float radius = std::max(capsule.fromRadius, capsule.toRadius);
  return Bounds::Spanning(capsule.from, capsule.to).Grown(radius + blend + margin);
}

Clay& Clay::Add(const Capsule& capsule, float blend, Color tint) {
  // `Apply` divides by the blend, so it may not be zero.
  lumps.push_back({capsule, std::max(blend, 1e-5f), tint});
  return *this;
}

Clay& Clay::Carve(const Capsule& capsule, float blend, Color tint) {
  Add(capsule, blend, tint).lumps.back().carved = true;
  return *this;
}

float Clay::DistanceTo(Vec3 point) const {
  float distance = Far;
  for (const Lump& lump : lumps) lump.Apply(point, distance);
  return distance;
}

Vec3 Clay::NormalAt(Vec3 point, float scale) const {
  Vec3 slope;
  // The probes add up to zero, so whatever distance they have in common cancels and only the slope
  // is left.
  for (const Vec3& probe : Probes) slope += probe * DistanceTo(point + probe * scale);
  return Normalized(slope / scale);
}

// Gathers distance, tint and the four slope samples in one pass over the lumps. The averaged
// crossing lies slightly off the surface, so the vertex then slides along the normal onto it, by
// half a cell at most.
Shape::Vertex Clay::VertexNear(Vec3 point, float grid) const {
  std::array<float, 4> probed{Far, Far, Far, Far};
  float distance = Far;
  Color tint;
  for (const Lump& lump : lumps) {
    if (!lump.Reach(2 * grid).Contains(point)) continue;
    tint = Lerp(tint, lump.tint, lump.Apply(point, distance));
    for (int i = 0; i < 4; ++i) lump.Apply(point + Probes[i] * (grid * 0.3f), probed[i]);
  }
  Vec3 slope;
  for (int i = 0; i < 4; ++i) slope += Probes[i] * probed[i];
  const Vec3 normal = Normalized(slope / grid);
  return {.position = point - normal * std::clamp(distance, -grid / 2, grid / 2), .normal = normal, .tint = tint};
}

// Surface nets: a vertex in each cell that the surface crosses, and a quad round each edge that it cuts.
Shape Clay::Skin(float grid) const {
  // Needs at least one lump. Carved ones can't push the surface outwards, so later ones don't
  // widen the box.
  Bounds bounds = lumps.front().Reach(grid);
  for (const Lump& lump : lumps) {
    if (!lump.carved) bounds.Enclose(lump.Reach(grid));
  }
  Lattice field(bounds, grid, Far);
  for (const Lump& lump : lumps) {
    const Bounds reach = lump.Reach(2 * grid);
    ForEachCell(field.CellOf(reach.min), field.CellOf(reach.max),
                [&](IVec3 cell) { lump.Apply(field.PointOf(cell), field[cell]); });
  }

  Shape skin;
  Lattice<std::uint32_t> vertexOf(bounds, grid, 0);
  // Stops one short of the last point because `Crossing` also reads the points one further on.
  ForEachCell(IVec3(0), field.Last() - 1, [&](IVec3 cell) {
    const std::optional<Vec3> crossing = Crossing(field, cell);
    if (!crossing) return;
    vertexOf[cell] = static_cast<std::uint32_t>(skin.vertices.size());
    skin.vertices.push_back(VertexNear(*crossing, grid));
    for (int axis = 0; axis < 3; ++axis) {
      if ((field[cell] < 0) == (field[cell + Unit(axis)] < 0)) continue;
      const IVec3 u = Unit((axis + 1) % 3);
      const IVec3 v = Unit((axis + 2) % 3);
      // These four cells share the cut edge, so each has a vertex, and the visiting order has
      // already reached them. The margin in the bounds keeps the outermost layer uncut, so `cell -
      // u` and `cell - v` stay inside the lattice.
      skin.AddQuad(vertexOf[cell], vertexOf[cell - u], vertexOf[cell - u - v], vertexOf[cell - v]);
    }
  });
  return skin;
}
