/*
 * Makes the basic solids, nearly all as sheets of vertices in rows and columns. Round forms start
 * as a flat outline with normals, which is bevelled or taken from an arc and then spun about the y
 * axis. Boxes, plates, decals and tubes place their sheet vertices directly. Where a sheet closes
 * on itself, its first column or row is repeated at the end, so the seam meets exactly. The path
 * functions supply the points that tubes follow.
 */
#include "content/models/kit/shapes.h"

#include <algorithm>

namespace {

/// The cosine of the sharpest turn of an outline that is still shaded as a curve.
constexpr float GentleTurn = 0.79f;

// Two points may share a place and differ in normal, which gives a hard crease.
struct OutlinePoint {
  Vec2 position;
  Vec2 normal;
  float edge = 0;
};

// The right-hand side of the heading: going up, (0, 1), gives (1, 0). Lathe profiles therefore
// climb on the outside, and plate outlines run anticlockwise; the other way round, they would face
// inwards.
Vec2 Outward(Vec2 heading) { return {heading.y, -heading.x}; }

/// The last of `steps` is exactly the first, so that a seam closes.
Vec3 Spoke(int step, int steps) {
  const float angle = 2 * Pi * (step % steps) / steps;
  return {std::cos(angle), 0, std::sin(angle)};
}

// Ends and gentle turns stay one point with a shared normal, so they shade as a curve. A turn of
// 36 degrees has a cosine of 0.81 and stays smooth, while one of 45 degrees, at 0.71, is cut. A
// cut corner gets a point on each side with that side's own normal, which keeps the sides flat.
void AddCorner(std::vector<OutlinePoint>& outline, Vec2 before, Vec2 corner, Vec2 after, float bevel) {
  const Vec2 in = Normalized(corner - before);
  const Vec2 out = Normalized(after - corner);
  const Vec2 normal = Normalized(Outward(in + out));
  if (before == corner || after == corner || glm::dot(in, out) > GentleTurn) {
    outline.push_back({corner, normal});
    return;
  }
  // At most 45% of either side is cut away, so the cuts at its two ends never meet. A bevel of 0.1
  // on a side of 0.1 shrinks to 0.045.
  const float cut = std::min({bevel, Distance(before, corner) * 0.45f, Distance(corner, after) * 0.45f});
  outline.push_back({corner - in * cut, Outward(in)});
  const bool convex = glm::dot(Outward(in), out) < 0;
  // Only corners that stick out get a crest, and with it the wear of an edge. At a right angle the
  // crest lies on a circle of radius `cut`, since 1 - cos 45° is about 0.29.
  if (convex && cut > 0) outline.push_back({corner + (out - in) * (cut * 0.29f), normal, 1});
  outline.push_back({corner + out * cut, Outward(out)});
}

std::vector<OutlinePoint> Bevelled(const std::vector<Vec2>& corners, float bevel, bool closed) {
  std::vector<OutlinePoint> outline;
  const int count = static_cast<int>(corners.size());
  // An open outline repeats its end points as their own neighbours, which `AddCorner` takes as a
  // sign not to bevel them.
  const auto at = [&](int i) { return corners[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  for (int i = 0; i < count; ++i) AddCorner(outline, at(i - 1), at(i), at(i + 1), bevel);
  if (closed) outline.push_back(outline.front());
  return outline;
}

// An outline's x becomes the distance from the axis and its y the height. One column more than
// `sides` closes the ring. Points on the axis collapse into one place, and the empty triangles
// there are dropped.
Shape Revolved(const std::vector<OutlinePoint>& outline, int sides) {
  Shape shape;
  shape.AddSheet(static_cast<int>(outline.size()), sides + 1, [&](int row, int column) -> Shape::Vertex {
    const OutlinePoint& point = outline[row];
    const auto spun = [&](Vec2 v) { return Spoke(column, sides) * v.x + Axis::Up * v.y; };
    return {.position = spun(point.position), .normal = spun(point.normal), .edge = point.edge};
  });
  return shape;
}

/// Part of a circle, anticlockwise from one angle to another.
std::vector<OutlinePoint> Arc(Vec2 center, float radius, float from, float to, int steps) {
  std::vector<OutlinePoint> arc;
  for (int i = 0; i <= steps; ++i) {
    const float angle = Lerp(from, to, static_cast<float>(i) / steps) * DegToRad;
    const Vec2 normal{std::cos(angle), std::sin(angle)};
    arc.push_back({center + normal * radius, normal});
  }
  return arc;
}

/// Where a box has rows of vertices along one axis.
std::vector<float> BoxStops(float half, float bevel, float grid) {
  const float flat = half - bevel;
  const int cells = grid > 0 ? std::max(1, RoundToInt(2 * flat / grid)) : 1;
  std::vector<float> stops{-half};
  for (int i = 0; i <= cells; ++i) stops.push_back(Lerp(-flat, flat, static_cast<float>(i) / cells));
  stops.push_back(half);
  return stops;
}

}  // namespace

Shape Shapes::Box(Vec3 size, float bevel, float grid) {
  const Vec3 half = size * 0.5f;
  // The radius can't reach zero, as the normals come from the offset between `sharp` and `core`.
  // The inner `max` keeps the upper limit from falling below the lower one in very thin boxes.
  const float radius = std::clamp(bevel, 1e-4f, std::max(1e-4f, std::min({half.x, half.y, half.z})));
  Shape box;
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    const std::vector<float> rows = BoxStops(half[u], radius, grid);
    const std::vector<float> columns = BoxStops(half[v], radius, grid);
    for (const float side : {-1.0f, 1.0f}) {
      box.AddSheet(static_cast<int>(rows.size()), static_cast<int>(columns.size()), [&](int row, int column) {
        Vec3 sharp = half * side;
        sharp[u] = rows[row];
        sharp[v] = columns[column];
        // The nearest point of a box smaller by `radius` on every side. Placing the vertex
        // `radius` away from it rounds edges and corners, and neighbouring faces meet at the same
        // points with the same normals.
        const Vec3 core = glm::clamp(sharp, radius - half, half - radius);
        const Vec3 normal = Normalized(sharp - core);
        // On the flat the normal is 1 along the axis; on an edge it is about 0.71 and at a corner
        // 0.58, which count as exposed.
        const float edge = std::abs(normal[axis]) < 0.9f ? 1 : 0;
        return Shape::Vertex{.position = core + normal * radius, .normal = normal, .edge = edge};
      });
    }
  }
  return box;
}

Shape Shapes::Beam(Vec3 from, Vec3 to, Vec2 section, float bevel) {
  // The box is made with its length along z, the axis that `LookRotation` points from one end to
  // the other.
  return Box({section, Distance(from, to)}, bevel).Turned(LookRotation(to - from)).At((from + to) * 0.5f);
}

Shape Shapes::Lathe(const std::vector<Vec2>& profile, int sides, float bevel) {
  return Revolved(Bevelled(profile, bevel, false), sides);
}

Shape Shapes::Cylinder(float radius, float height, int sides, float bevel) {
  const float half = height / 2;
  // The profile starts and ends on the axis, which closes both caps.
  return Lathe({{0, -half}, {radius, -half}, {radius, half}, {0, half}}, sides, bevel);
}

Shape Shapes::Ball(float radius, int sides) { return Revolved(Arc({}, radius, -90, 90, sides / 2), sides); }

Shape Shapes::Torus(float radius, float thickness, int sides) {
  // `radius` runs to the middle of the ring and `thickness` is its full width. The ring's section
  // has six sides, smoothly shaded.
  return Revolved(Arc({radius, 0}, thickness / 2, 0, 360, 6), sides);
}

// An open dome with no underside, so its base at y = 0 has to rest on something.
Shape Shapes::Stud(float radius) { return Revolved(Arc({}, radius, 0, 90, 2), 7).Scaled({1, 0.6f, 1}); }

// Builds the front half as one row for each rim point, running from the rim at z = 0 over the
// rounded shoulder to the middle, and then mirrors it. Each rim point must be in plain view of the
// middle, or the faces would overlap.
Shape Shapes::Plate(const std::vector<Vec2>& outline, float thickness, float bevel) {
  const std::vector<OutlinePoint> rim = Bevelled(outline, bevel, true);
  Vec2 middle;
  for (const Vec2& corner : outline) middle += corner / static_cast<float>(outline.size());

  const float half = thickness / 2;
  // The arc's x is measured from the rim, so it runs from 0 to -bevel while z climbs to `half`.
  // The bevel should not exceed half the thickness, or the arc would begin behind z = 0.
  const std::vector<OutlinePoint> shoulder = Arc({-bevel, half - bevel}, bevel, 0, 90, 2);
  Shape front;
  front.AddSheet(static_cast<int>(rim.size()), 5, [&](int row, int column) -> Shape::Vertex {
    const OutlinePoint& point = rim[row];
    if (column == 0) return {.position = {point.position, 0}, .normal = {point.normal, 0}};
    if (column == 4) return {.position = {middle, half}, .normal = Axis::Forward};
    const OutlinePoint& turn = shoulder[column - 1];
    return {.position = {point.position + point.normal * turn.position.x, turn.position.y},
            .normal = {point.normal * turn.normal.x, turn.normal.y},
            .edge = column == 2 ? 1 : point.edge};
  });
  return front.Paired(Axis::Forward);
}

// Centred on the origin, with texture coordinates from 0 to 1. Extra columns give it vertices to
// bend with when it is warped round a curve.
Shape Shapes::Decal(Vec2 size, int columns) {
  Shape decal;
  decal.AddSheet(2, columns + 1, [&](int row, int column) -> Shape::Vertex {
    const Vec2 uv{static_cast<float>(column) / columns, row};
    return {.position = {(uv - 0.5f) * size, 0}, .normal = -Axis::Forward, .uv = uv};
  });
  return decal;
}

// The path needs at least two points, and the points on either side of any one must not coincide.
// `radiusAt` receives the share of points passed, not of the length, so uneven spacing stretches
// its curve.
Shape Shapes::Tube(const std::vector<Vec3>& path, const std::function<float(float)>& radiusAt, int sides) {
  struct Section {
    Vec3 center;
    Quat frame;
    float radius;
    /// How far the normal leans along the path, where the tube narrows.
    float lean;
  };
  const int last = static_cast<int>(path.size()) - 1;
  const auto radius = [&](int i) { return radiusAt(static_cast<float>(i) / last); };
  std::vector<Section> sections;
  Quat frame;
  for (int i = 0; i <= last; ++i) {
    const int before = std::max(i - 1, 0);
    const int after = std::min(i + 1, last);
    const Vec3 heading = path[after] - path[before];
    // Turns the previous frame just enough to follow the new heading. A frame made afresh for each
    // point could spin about the path and twist the tube.
    frame = FromToRotation(frame * Axis::Up, heading) * frame;
    // A radius that falls from 0.2 to 0.1 over a length of 1 leans the normal forward by 0.1.
    sections.push_back({path[i], frame, radius(i), (radius(before) - radius(after)) / Length(heading)});
  }
  constexpr float EndLean = 1000;
  // Sections of radius 0 close the two ends. Their huge lean makes the normals point almost
  // straight out along the path.
  sections.insert(sections.begin(), {path.front(), sections.front().frame, 0, -EndLean});
  sections.push_back({path.back(), frame, 0, EndLean});

  Shape tube;
  tube.AddSheet(last + 3, sides + 1, [&](int row, int column) -> Shape::Vertex {
    const Section& section = sections[row];
    const Vec3 spoke = Spoke(column, sides);
    return {.position = section.center + section.frame * spoke * section.radius,
            .normal = section.frame * Normalized(spoke + Axis::Up * section.lean)};
  });
  return tube;
}

Shape Shapes::Tube(const std::vector<Vec3>& path, float radius, int sides) {
  return Tube(
      path, [=](float) { return radius; }, sides);
}

// A cubic curve through every point, which leaves each inner one parallel to the line between its
// neighbours. A span omits its last point because the next begins there, so 4 points with 5 steps
// give 3 * 5 + 1 = 16.
std::vector<Vec3> Paths::Through(const std::vector<Vec3>& points, int steps) {
  const int last = static_cast<int>(points.size()) - 1;
  const auto slope = [&](int i) { return (points[std::min(i + 1, last)] - points[std::max(i - 1, 0)]) * 0.5f; };
  std::vector<Vec3> path;
  for (int i = 0; i < last; ++i) {
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      const Vec3 bend = (slope(i) * (1 - t) - slope(i + 1) * t) * (t * (1 - t));
      path.push_back(Lerp(points[i], points[i + 1], SmoothStep(t)) + bend);
    }
  }
  path.push_back(points.back());
  return path;
}

// Rounds the steps up, so 2.5 turns of 12 steps make 30 steps and 31 points. Negative turns wind
// the other way; zero is not allowed, since `t` divides by the number of steps.
std::vector<Vec3> Paths::Helix(float radius, float height, float turns, int stepsPerTurn) {
  const int steps = CeilToInt(std::abs(turns) * stepsPerTurn);
  std::vector<Vec3> path;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    const float angle = 2 * Pi * turns * t;
    path.emplace_back(radius * std::cos(angle), height * t, radius * std::sin(angle));
  }
  return path;
}
