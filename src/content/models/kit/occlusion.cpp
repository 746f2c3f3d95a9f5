#include "content/models/kit/occlusion.h"

#include <algorithm>
#include <array>

#include "content/models/kit/lattice.h"

namespace {

/// About this many cells along each side of a cube with the shape's volume.
constexpr float Resolution = 56;
constexpr int RayCount = 10;
/// In cells: how far a ray starts from its own surface, and how far it goes.
constexpr float Clearance = 1.5f;
constexpr int RayLength = 9;

using Filled = Lattice<std::uint8_t>;

void Fill(Filled& filled, float spacing, std::array<Vec3, 3> corners) {
  // Starting opposite the shortest side keeps the count of samples low for long, thin triangles.
  for (int turn = 0; turn < 2; ++turn) {
    const float base = DistanceSquared(corners[1], corners[2]);
    if (base <= DistanceSquared(corners[0], corners[1]) && base <= DistanceSquared(corners[0], corners[2])) break;
    corners = {corners[1], corners[2], corners[0]};
  }
  const auto stepsOver = [&](Vec3 from, Vec3 to) { return 1 + static_cast<int>(Distance(from, to) / spacing); };
  const int rows = std::max(stepsOver(corners[0], corners[1]), stepsOver(corners[0], corners[2]));
  for (int row = 1; row <= rows; ++row) {
    const Vec3 left = Lerp(corners[0], corners[1], static_cast<float>(row) / rows);
    const Vec3 right = Lerp(corners[0], corners[2], static_cast<float>(row) / rows);
    const int steps = stepsOver(left, right);
    for (int i = 0; i <= steps; ++i) filled[filled.CellOf(Lerp(left, right, static_cast<float>(i) / steps))] = 1;
  }
}

/// Spread over the half space above z = 0, more densely towards its pole.
std::array<Vec3, RayCount> Rays() {
  constexpr float GoldenAngle = 2.399963f;
  std::array<Vec3, RayCount> rays;
  for (int i = 0; i < RayCount; ++i) {
    const float spread = std::sqrt((i + 0.5f) / RayCount * 0.9f);
    rays[i] = {spread * std::cos(i * GoldenAngle), spread * std::sin(i * GoldenAngle), std::sqrt(1 - spread * spread)};
  }
  return rays;
}

/// Nearer things hide more.
float Hidden(const Filled& filled, Vec3 start, Vec3 step) {
  for (int i = 0; i < RayLength; ++i) {
    if (filled[filled.CellOf(start + step * (i + 1.0f))] != 0) return 1 - 0.6f * i / RayLength;
  }
  return 0;
}

}  // namespace

std::vector<float> Openness(const Shape& shape) {
  const Bounds extent = shape.Extent();
  const Vec3 size = glm::max(extent.Size(), Length(extent.Size()) / 4 + 1e-4f);
  const float spacing = std::cbrt(size.x * size.y * size.z) / Resolution;
  Filled filled(extent.Grown(2 * spacing), spacing, 0);
  const auto corner = [&](std::size_t i) { return shape.vertices[shape.indices[i]].position; };
  for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
    Fill(filled, spacing, {corner(i), corner(i + 1), corner(i + 2)});
  }

  const std::array<Vec3, RayCount> rays = Rays();
  std::vector<float> openness;
  for (const Shape::Vertex& vertex : shape.vertices) {
    const Quat upright = FromToRotation(Axis::Forward, vertex.normal);
    const Vec3 start = vertex.position + vertex.normal * (Clearance * spacing);
    float hidden = 0;
    for (const Vec3& ray : rays) hidden += Hidden(filled, start, upright * ray * spacing);
    openness.push_back(1 - hidden / RayCount);
  }
  return openness;
}
