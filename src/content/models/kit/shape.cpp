/*
 * Moves, copies, merges and builds triangle surfaces. The transforms work on a copy and change its
 * vertices one by one, leaving the indices valid; only a mirroring scale has to rewrite them.
 * Surfaces are built from vertices that already have their normals, because the triangle code uses
 * these to decide which side is out.
 */
#include "content/models/kit/shape.h"

#include <utility>

namespace {

template <class Change>
Shape WithEachVertex(Shape shape, Change change) {
  for (Shape::Vertex& vertex : shape.vertices) change(vertex);
  return shape;
}

/// Unlike `Normalized`, also for the tiny cross products of a small model.
Vec3 Direction(Vec3 v) { return v / std::fmax(Length(v), 1e-20f); }

// Unsigned arithmetic lets negative cells and overflow wrap predictably. The top 16 bits,
// 0..65535, are then mapped to -1..1.
float LatticeValue(IVec3 cell) {
  const glm::uvec3 bits(cell);
  std::uint32_t hash = bits.x * 0x8da6b343U + bits.y * 0xd8163841U + bits.z * 0xcb1ab31fU;
  hash = (hash ^ hash >> 15) * 0x2c1b3c6dU;
  return static_cast<float>(hash >> 16) / 32767.5f - 1;
}

}  // namespace

// Blends the values at the eight corners of the cell round the point. `SmoothStep` levels off at
// both ends, so no crease shows between cells. Rounding down keeps `within` in 0..1 for negatives
// too: -0.25 lies in cell -1, at 0.75.
float Mottle(Vec3 point) {
  const IVec3 cell = FloorToInt(point);
  const Vec3 within = point - Vec3(cell);
  const auto alongX = [&](int y, int z) {
    return Lerp(LatticeValue(cell + IVec3(0, y, z)), LatticeValue(cell + IVec3(1, y, z)), SmoothStep(within.x));
  };
  const auto alongY = [&](int z) { return Lerp(alongX(0, z), alongX(1, z), SmoothStep(within.y)); };
  return Lerp(alongY(0), alongY(1), SmoothStep(within.z));
}

Shape Shape::At(Vec3 offset) const {
  return WithEachVertex(*this, [&](Vertex& vertex) { vertex.position += offset; });
}

Shape Shape::Turned(Quat rotation) const {
  return WithEachVertex(*this, [&](Vertex& vertex) {
    vertex.position = rotation * vertex.position;
    vertex.normal = rotation * vertex.normal;
  });
}

Shape Shape::Scaled(Vec3 scale) const {
  Shape scaled = WithEachVertex(*this, [&](Vertex& vertex) {
    vertex.position *= scale;
    // Normals divide by the scale to stay square to the surface. Halving y turns (0.6, 0.8, 0)
    // into (0.6, 1.6, 0), about (0.35, 0.94, 0) at unit length. No component of the scale may be
    // zero.
    vertex.normal = Direction(vertex.normal / scale);
  });
  // An odd number of negative factors turns the triangles inside out, and swapping two corners
  // turns them back. Two negatives amount to a half turn and need nothing.
  if (scale.x * scale.y * scale.z < 0) {
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(scaled.indices[i], scaled.indices[i + 1]);
  }
  return scaled;
}

Shape Shape::Row(int count, Vec3 step) const {
  Shape row;
  for (int i = 0; i < count; ++i) row += At(step * static_cast<float>(i));
  return row;
}

Shape Shape::Around(int count, Vec3 axis) const {
  Shape ring;
  // Stops one step short of the full circle, so the first copy is not doubled: four copies stand
  // at 0, 90, 180 and 270 degrees.
  for (int i = 0; i < count; ++i) ring += Turned(AngleAxis(360.0f * i / count, axis));
  return ring;
}

// Moves two more points, a hair to the side of each vertex in its tangent plane, and takes the
// cross product of the shifts as the new normal. `move` must be smooth at that scale and must not
// mirror, or the normals would turn inwards.
Shape Shape::Warped(const std::function<Vec3(Vec3)>& move) const {
  constexpr float Probe = 0.0005f;
  return WithEachVertex(*this, [&](Vertex& vertex) {
    const Quat tangents = FromToRotation(Axis::Forward, vertex.normal);
    const Vec3 moved = move(vertex.position);
    const Vec3 across = move(vertex.position + tangents * Axis::Right * Probe) - moved;
    const Vec3 along = move(vertex.position + tangents * Axis::Up * Probe) - moved;
    vertex.position = moved;
    vertex.normal = Direction(Cross(across, along));
  });
}

Shape Shape::Roughened(float depth, float size) const {
  return Warped([=](Vec3 point) {
    const Vec3 at = point / size;
    // The offsets give each axis its own noise. Since the push depends on position alone, vertices
    // that share a place stay together and no cracks open.
    return point + Vec3(Mottle(at), Mottle(at + 17.3f), Mottle(at - 41.7f)) * depth;
  });
}

Shape Shape::Tinted(Color tint) const {
  return Tinted([=](Vec3) { return tint; });
}

Shape Shape::Tinted(const std::function<Color(Vec3)>& tintAt) const {
  // Tints multiply, so repeated calls combine. The function sees the positions as they are now,
  // before any later move.
  return WithEachVertex(*this, [&](Vertex& vertex) { vertex.tint = vertex.tint * tintAt(vertex.position); });
}

Shape& Shape::operator+=(const Shape& other) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const std::uint32_t index : other.indices) indices.push_back(first + index);
  return *this;
}

Bounds Shape::Extent() const {
  if (vertices.empty()) return {};
  Bounds bounds{vertices.front().position, vertices.front().position};
  for (const Vertex& vertex : vertices) bounds.Enclose(vertex.position);
  return bounds;
}

void Shape::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 facing = Cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
  // Quads that collapse to a point or line, as at the axis of a lathe, end up here and leave no
  // empty triangles.
  if (LengthSquared(facing) == 0) return;
  if (Dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

void Shape::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  const auto span = [&](std::uint32_t from, std::uint32_t to) {
    return DistanceSquared(vertices[from].position, vertices[to].position);
  };
  // Cuts along the shorter diagonal, which avoids slivers. The corners must be given in order
  // round the quad.
  const bool splitAtA = span(a, c) <= span(b, d);
  AddTriangle(a, b, splitAtA ? c : d);
  AddTriangle(splitAtA ? a : b, c, d);
}

void Shape::AddSheet(int rows, int columns, const std::function<Vertex(int row, int column)>& vertexAt) {
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const auto corner = static_cast<std::uint32_t>(vertices.size());
      vertices.push_back(vertexAt(row, column));
      // Each vertex past the first row and column closes the quad behind it, so 2 rows of 3 make 6
      // vertices and 2 quads.
      if (row > 0 && column > 0) AddQuad(corner, corner - 1, corner - columns - 1, corner - columns);
    }
  }
}
