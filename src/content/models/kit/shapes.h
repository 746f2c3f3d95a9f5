#pragma once

#include <functional>
#include <vector>

#include "content/models/kit/shape.h"

/// The shapes that models are put together from. All are centred on the origin, and the round ones stand on the y axis.
namespace Shapes {

/// With rounded edges. Occlusion is kept in vertices, so give a large face a `grid`: the metres between them.
Shape Box(Vec3 size, float bevel, float grid = 0);
/// A box of this cross-section from one point to another.
Shape Beam(Vec3 from, Vec3 to, Vec2 section, float bevel);

/// Turns a profile of (radius, height) about the y axis. Draw it anticlockwise: out along the bottom, up the outside,
/// in along the top. Sharp corners are bevelled, and gentle ones shaded smooth.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 16, float bevel = 0.001f);
Shape Cylinder(float radius, float height, int sides = 16, float bevel = 0.001f);
Shape Ball(float radius, int sides = 12);
Shape Torus(float radius, float thickness, int sides = 16);
/// A dome without an underside, standing on y = 0: a rivet or the head of a screw.
Shape Stud(float radius);

/// An outline in x and y, given a thickness in z. Draw it anticlockwise, with every corner in sight of its middle.
Shape Plate(const std::vector<Vec2>& outline, float thickness, float bevel);
/// One face, towards -z, that a texture covers once.
Shape Decal(Vec2 size, int columns = 1);

/// Swept along a path and closed at both ends. `radiusAt` is asked from 0 at the path's start to 1 at its end.
Shape Tube(const std::vector<Vec3>& path, const std::function<float(float)>& radiusAt, int sides = 8);
Shape Tube(const std::vector<Vec3>& path, float radius, int sides = 8);

}  // namespace Shapes

/// Paths for tubes.
namespace Paths {

/// A smooth curve through the points, with this many steps from each to the next.
std::vector<Vec3> Through(const std::vector<Vec3>& points, int steps = 4);
/// Up the y axis from 0. Without height it is an arc, which starts on the x axis and turns towards z.
std::vector<Vec3> Helix(float radius, float height, float turns, int stepsPerTurn = 12);

}  // namespace Paths
