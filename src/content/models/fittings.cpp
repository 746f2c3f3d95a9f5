/*
 * Small parts shared by the models of machines and charges: painted stripes, slats, rivets, discs,
 * rims, dials and vents. Each is made round the origin, with -z as the side that is seen, and a
 * mount then puts it on a panel. Round parts are lathed along y and turned to face that way.
 */
#include "content/models/fittings.h"

#include <algorithm>

#include "content/models/kit/assembly.h"
#include "content/models/kit/shapes.h"

using namespace Shapes;

namespace {

/// Far enough off a panel not to flicker.
constexpr float PaintThickness = 0.0006f;

// The turn takes +y, along which a lathed shape rises, to -z.
Shape Facing(const Shape& lathed) { return lathed.Turned(-90, 0, 0); }

}  // namespace

// Stripes and gaps are equally wide, and the upper edge is shifted by one width to slant them.
// With 3 stripes over a width of 1, each is 0.2 wide: the second runs from 0.2 to 0.4 below and
// 0.4 to 0.6 above. Clamping cuts the first to a triangle at the corner.
Shape Fittings::Stripes(Vec2 size, int count) {
  const float width = size.x / (2 * count - 1);
  Shape stripes;
  for (int stripe = 0; stripe < count; ++stripe) {
    stripes.AddSheet(2, 2, [&](int row, int column) -> Shape::Vertex {
      const float x = std::clamp((2 * stripe + column + row - 1) * width, 0.0f, size.x);
      return {
          .position = {Vec2(x, row * size.y) - size * 0.5f, -PaintThickness}, .normal = -Axis::Forward, .edge = 0.4f};
    });
  }
  return stripes;
}

// The row grows upwards from its first slat, so it is moved down by half its span. For a height of
// 0.1 and 5 slats the pitch is 0.02, and they lie from -0.04 to 0.04. `count` must not be 0.
Shape Fittings::Slats(Vec2 size, int count) {
  const float pitch = size.y / count;
  const float half = size.x / 2;
  const Shape slat = Tube({{-half, 0, 0}, {half, 0, 0}}, pitch * 0.3f, 6);
  return slat.Row(count, {0, pitch, 0}).At(0, (pitch - size.y) / 2, 0);
}

// One rivet in a corner, mirrored in x and then in y, gives all four.
Shape Fittings::Rivets(Vec2 size, float radius) {
  return Facing(Stud(radius)).At({size * 0.5f, 0}).Paired().Paired(Axis::Up);
}

Shape Fittings::RivetRing(float ringRadius, int count, float radius) {
  return Facing(Stud(radius)).At(0, ringRadius, 0).Around(count, Axis::Forward);
}

// The profile never returns to the axis at its base, so the back is open and belongs against a
// surface.
Shape Fittings::Disc(float radius, float height, int sides) {
  return Facing(Lathe({{radius, 0}, {radius, height}, {0, height}}, sides, height * 0.3f));
}

Shape Fittings::Bezel(float radius, float width, float height) {
  return Facing(
      Lathe({{radius, 0}, {radius, height}, {radius - width, height}, {radius - width, 0}}, 20, width * 0.4f));
}

void Fittings::AddDial(Assembly& model, const Mount& mount, float radius, const Finish& rim, Color light) {
  // Level with the front of the lit disc, which is radius * 0.2 high, so the marks lie just before
  // it.
  const Mount face{mount.position + Normalized(mount.facing) * (radius * 0.2f), mount.facing};
  const auto mark = [&](Vec2 size, float from) { return Decal(size).At(0, from + size.y / 2, -0.01f); };
  // The needle and ticks are drawn for a radius of 1 and scaled at the end. The seven ticks run
  // from -108 to 108 degrees, and reach 0.76, within the lit disc's 0.85.
  Shape marks = mark({0.09f, 0.8f}, -0.15f).Turned(0, 0, -38) + Facing(Stud(0.14f));
  for (int tick = -3; tick <= 3; ++tick) marks += mark({0.05f, 0.16f}, 0.6f).Turned(0, 0, tick * 36.0f);

  model.Add(rim, mount(Bezel(1, 0.18f, 0.35f).Scaled(radius) + Disc(radius, radius * 0.3f).At(0, 0, radius * 0.3f)));
  model.Add(Finishes::Glowing(light.Shaded(0.8f), 0.6f), mount(Disc(radius * 0.85f, radius * 0.2f)));
  model.Add(Soot, face(marks.Scaled(radius)));
}

void Fittings::AddVent(Assembly& model, const Mount& mount, Vec2 size, int count, const Finish& slats) {
  // The dark plate sticks out 0.003 on each side and shows between the slats, which makes the vent
  // look deep.
  model.Add(Soot, mount(Box({size + 0.006f, 0.002f}, 0.001f)));
  model.Add(slats, mount(Slats(size, count).At(0, 0, -0.001f)));
}
