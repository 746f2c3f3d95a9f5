#pragma once

#include "content/models/kit/assembly.h"

/// Details that the machines share. Each is made to lie on a panel: it faces -z, with its back at z = 0.
namespace Fittings {

/// Where on a model a fitting goes, and which way it looks.
struct Mount {
  Shape operator()(const Shape& fitting) const { return fitting.Turned(LookRotation(-facing)).At(position); }

  Vec3 position;
  Vec3 facing = -Axis::Forward;
};

inline constexpr Finish Soot{.color = Color::Hex(0x141416), .smoothness = 0.1f};
inline constexpr Finish BlackPaint = Finishes::Paint(Color::Hex(0x232326));

/// The dark half of a band of hazard stripes.
Shape Stripes(Vec2 size, int count);
/// Horizontal bars that fill a rectangle.
Shape Slats(Vec2 size, int count);
/// One in each corner of a rectangle.
Shape Rivets(Vec2 size, float radius);
Shape RivetRing(float ringRadius, int count, float radius);
Shape Disc(float radius, float height, int sides = 18);
Shape Bezel(float radius, float width, float height);

/// A lit pressure gauge.
void AddDial(Assembly& model, const Mount& mount, float radius, const Finish& rim, Color light);
/// Slats over a dark recess.
void AddVent(Assembly& model, const Mount& mount, Vec2 size, int count, const Finish& slats);

}  // namespace Fittings
