/*
 * Builds a crate, a bench and a bedroll. Each function shapes its pieces, adds them to an assembly
 * together with a material or finish, and bakes the result into a model. The wooden props draw
 * their boards from a mill of their own, whose running count picks the grain, so adding or
 * reordering boards changes the look of those cut later. The bedroll has no boards: its cloth
 * comes from functions that map a place on the sheet to a point in space.
 */
#include "content/models/kit/assembly.h"
#include "content/models/kit/shapes.h"
#include "content/models/props/props.h"
#include "content/models/props/surfaces.h"
#include "world/definition/room_template.h"

namespace {

/// Cuts boards out of the picture of wood, each from another part of it and of another shade.
class Sawmill {
 public:
  /// The grain runs along x.
  Shape Board(Vec3 size, float shade = 1) {
    // The metres of wood that the picture spans. A board must be no larger, or its face would run
    // over the picture's edge.
    constexpr Vec2 Pictures{1.7f, 0.85f};
    // Scattered but repeatable: board 1 gets (0.618, 0.755) and board 2 gets (0.236, 0.51).
    const Vec2 chance = glm::fract(Vec2(0.618f, 0.755f) * static_cast<float>(++boards));
    const Vec2 face{size.x, size.y + size.z};
    // Keeps the whole face within the picture. A board 1.6 long has 0.1 to spare, so at a chance
    // of 0.618 its centre is at 0.862 and it covers 0.062 to 1.662.
    const Vec2 centre = face / 2.0f + (Pictures - face) * chance;
    Shape board = Shapes::Box(size, 0.004f, 0.2f);
    for (Shape::Vertex& vertex : board.vertices) {
      // Adding y and z unfolds the board: the front takes its grain from y and the top from z,
      // both at true scale.
      vertex.uv = (centre + Vec2(vertex.position.x, vertex.position.y + vertex.position.z)) / Pictures;
      vertex.tint = Colors::White.Shaded(shade * Lerp(0.84f, 1.0f, chance.x));
    }
    return board;
  }

  // `size` is that of the standing post. Its x and y are swapped for the board, as the turn brings
  // the board's length upright.
  Shape Post(Vec3 size, float shade = 1) { return Board({size.y, size.x, size.z}, shade).Turned(0, 0, 90); }

  /// Boards edge to edge up the y axis, which together are that size.
  Shape Panel(Vec3 size, int count, float shade = 1) {
    constexpr float Gap = 0.003f;
    // The gap comes out of each board's width, half at either edge, so the spacing stays even and
    // the panel ends half a gap short at both sides.
    const float width = size.y / static_cast<float>(count);
    Shape panel;
    for (int i = 0; i < count; ++i) {
      panel += Board({size.x, width - Gap, size.z}, shade).At(0, (i + 0.5f) * width - size.y / 2, 0);
    }
    return panel;
  }

 private:
  // Counts up for as long as the mill lives. Each prop starts a new mill, so building it again
  // gives the same boards.
  int boards = 0;
};

// A stud stands on y = 0; turned forward, its flat side lies at z = 0, ready to be set on a front
// face.
Shape Nail() { return Shapes::Stud(0.007f).Along(Axis::Forward); }

Shape Vice() {
  const Shape jaw = Shapes::Box({0.17f, 0.11f, 0.025f}, 0.008f);
  const Shape screw = Shapes::Cylinder(0.012f, 0.13f, 8).Along(Axis::Forward).At(0, -0.025f, 0.055f);
  const Shape bar = Shapes::Tube({{0, -0.13f, 0}, {0, 0.04f, 0}}, 0.006f, 6) + Shapes::Ball(0.012f, 6).At(0, -0.13f, 0);
  // The bar is tilted before it is moved, so it turns about the point where it crosses the screw.
  return jaw.Row(2, {0, 0, 0.06f}) + screw + bar.Turned(0, 0, 20).At(0, -0.025f, 0.108f);
}

Shape PickHead() {
  const auto pointed = [](float t) { return 0.003f + 0.019f * std::sin(Pi * t); };
  return Shapes::Tube(Paths::Through({{0.22f, 0, -0.18f}, {0.28f, 0, 0}, {0.22f, 0, 0.18f}}), pointed, 6);
}

}  // namespace

ModelPtr Props::Crate() {
  constexpr float Edge = RoomTemplate::CrateTop;
  constexpr float Half = Edge / 2;
  constexpr float Batten = 0.062f;
  constexpr float Thick = 0.018f;
  constexpr float Inner = Edge - 2 * Thick;
  // The middle of a batten whose outer edge is flush with the crate's.
  constexpr float Rim = Half - Batten / 2;
  const MaterialPtr wood = Pictured("wood", 0.15f);
  Sawmill mill;
  Assembly crate;
  for (int side = 0; side < 4; ++side) {
    Shape frame;
    for (const float way : {-Rim, Rim}) {
      // Shifted by half a thickness, the board ends flush at +x and one thickness short at -x,
      // where the next side's batten fills the corner. The posts below follow the same rule: the
      // left one moves in by `Thick`.
      frame += mill.Board({Edge - Thick, Batten, Thick}).At(Thick / 2, way, 0);
      frame += mill.Post({Batten, Edge - 2 * Batten, Thick}).At(way * (way < 0 ? 1 - Thick / Rim : 1), 0, 0);
    }
    if (side % 2 == 1) frame += mill.Board({0.56f, Batten, Thick * 0.7f}).Turned(0, 0, 45);
    const Shape wall = mill.Panel({Inner, Inner, Thick}, 4, 0.85f).At(0, 0, -Thick);
    const Shape nails = Nail().At(Rim - 0.012f, Rim, Thick / 2).Paired().Paired(Axis::Up);
    // Moves the side out to its face first and turns it afterwards, so that it swings round the
    // crate's upright axis. The other order would leave all four at the front.
    const auto place = [&](const Shape& shape) {
      return shape.At(0, Half, Half - Thick / 2).Turned(0, 90.0f * side, 0);
    };
    crate.Add(wood, place(frame + wall)).Add(Finishes::Iron, place(nails));
  }
  // The lid's top lies 1 mm below the rim. The stencil floats 2 mm in front of the wall boards, on
  // the front and back, which have no diagonal brace.
  crate.Add(wood, mill.Panel({Inner, Inner, Thick}, 4).Turned(90, 0, 0).At(0, Edge - Thick / 2 - 0.001f, 0))
      .Add(Stencilled("crate_stencil"), Sign({0.3f, 0.3f}).At(0, Half, Half - Thick + 0.002f).Around(2));
  return ModelOf(crate.Bake("Crate"));
}

// A note and a lantern stand at its fitted height, so nothing may rise above the top.
ModelPtr Props::Bench() {
  constexpr float Top = RoomTemplate::BenchTop;
  constexpr float Slab = 0.05f;
  constexpr float Shelf = 0.2f;
  const MaterialPtr wood = Pictured("wood", 0.2f);
  Sawmill mill;
  Assembly bench;
  bench.Add(wood, mill.Panel({1.6f, 0.62f, Slab}, 4, 0.9f).Turned(90, 0, 0).At(0, Top - Slab / 2, 0))
      .Add(wood, mill.Panel({1.36f, 0.42f, 0.022f}, 3, 0.75f).Turned(90, 0, 0).At(0, Shelf - 0.011f, 0));
  for (const float way : {-1.0f, 1.0f}) {
    // Built with its legs apart in x and then turned to run from front to back. The lower rail's
    // top is at `Shelf` - 0.022, just where the underside of the shelf rests.
    const Shape trestle = mill.Post({0.075f, Top - Slab, 0.075f}, 0.8f).At(0.23f, (Top - Slab) / 2, 0).Paired() +
                          mill.Board({0.4f, 0.06f, 0.04f}, 0.75f).At(0, Shelf - 0.052f, 0).Row(2, {0, 0.47f, 0});
    bench.Add(wood, trestle.Turned(0, 90, 0).At(way * 0.64f, 0, 0))
        .Add(wood, mill.Board({1.44f, 0.11f, 0.024f}, 0.8f).At(0, Top - Slab - 0.055f, way * 0.28f));
  }
  // The profile goes up the outside, over the rim and down the inside to a floor at 0.03, so the
  // tin is open at the top.
  const Shape tin =
      Shapes::Lathe({{0, 0}, {0.05f, 0}, {0.05f, 0.12f}, {0.044f, 0.12f}, {0.044f, 0.03f}, {0, 0.03f}}, 12);
  // Handle and head go through the same turn and shift, which keeps the head on its handle.
  const auto shelved = [&](const Shape& shape) { return shape.Turned(0, 12, 0).At(0.12f, Shelf + 0.02f, 0); };
  // The vice's jaws reach 0.055 above its centre, so at `Top` - 0.058 they end 3 mm below the top.
  bench.Add(wood, shelved(mill.Board({0.62f, 0.028f, 0.034f})))
      .Add(Finishes::Steel, shelved(PickHead()))
      .Add(Haze(Colors::Black.WithAlpha(0.9f), Blend::Alpha), Pool(1.6f, 0.62f).At(0, 0.002f, 0))
      .Add(Finishes::Iron, Nail().At(0.64f, Top - 0.085f, 0.292f).Row(2, {0, -0.045f, 0}).Paired())
      .Add(Finishes::Paint(Color::Hex(0x5b8ca0)), Vice().At(-0.42f, Top - 0.058f, 0.32f))
      .Add(Finishes::Paint(Color::Hex(0x9a4a34)), tin.At(-0.48f, Shelf, 0.1f))
      .Add(Finishes::Steel, tin.Scaled(0.75f).At(-0.35f, Shelf, 0.02f));
  return ModelOf(bench.Bake("Bench"));
}

// Skeletons lie on it at the height of the floor, so all but its ends is nearly flat.
ModelPtr Props::Bedroll() {
  constexpr float Width = 0.62f;
  const auto rumple = [](Vec3 p) { return 0.5f + 0.5f * Mottle({p.x * 7 + p.z * 5, 0.3f, p.z * 4}); };
  const auto blanketAt = [&](float along, float across) {
    Vec3 p{Lerp(-0.62f, 0.72f, along), 0, (across - 0.5f) * Width};
    // Falls to 0 at both long edges and at the far end, where the cloth lies flat at 0.004. The
    // near end has no such fade, as the roll begins there.
    const float inside = SmoothStep(std::min({across * 8, (1 - across) * 8, (1 - along) * 20}));
    p += Vec3(0.015f * Mottle(p * 6.0f), 0, 0.02f * Mottle(p * 4.0f + 7.0f));
    return p + Axis::Up * (0.004f + inside * (0.008f + 0.024f * rumple(p)));
  };
  const auto rollAt = [&](float along, float across) {
    // Two and a half turns, winding inwards from a radius of 0.082 to 0.015. The spiral starts at
    // the bottom, close to the blanket's near end at x = -0.62.
    const float angle = along * 5 * Pi;
    // Pinches the roll by a tenth at a quarter and three quarters of its width, where the straps
    // sit at `Width / 4` to either side. The high power keeps the pinch narrow.
    const float strapped = 1 - 0.1f * std::pow(std::abs(std::sin(across * 2 * Pi)), 6.0f);
    const float radius = Lerp(0.082f, 0.015f, along) * strapped;
    return Vec3(-0.62f - radius * std::sin(angle) * 1.15f, 0.084f - radius * std::cos(angle),
                (across - 0.5f) * (Width + along * 0.04f));
  };
  const Shape strap = Shapes::Cylinder(0.072f, 0.028f, 14, 0.002f).Along(Axis::Forward).Scaled({1.15f, 1, 1});

  Assembly bedroll;
  // Mirroring carries the roll from -x to +x, which is why the straps are placed at +0.624.
  bedroll.Add(Pictured("blanket", 0), (Cloth(24, 10, blanketAt) + Cloth(26, 8, rollAt)).Mirrored())
      .Add(Finishes::Matte(Color::Hex(0x7a5034)), strap.At(0.624f, 0.08f, Width / 4).Paired(Axis::Forward));
  return ModelOf(bedroll.Bake("Bedroll"));
}
