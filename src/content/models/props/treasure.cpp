/*
 * Builds three small treasures from lathed, swept and warped shapes, which go into an Assembly by
 * finish and are baked into one model each. The helpers make what the primitives don't give:
 * flat-shaded stones in their settings, and a chain of links. Parts that must touch share a
 * formula or a constant, such as the crown's one flare curve, which places its band, points and
 * jewels.
 */
#include "content/models/kit/assembly.h"
#include "content/models/kit/shapes.h"
#include "content/models/props/props.h"
#include "content/models/props/surfaces.h"

// Pockets are cut to these models' proportions and saves depend on the pockets: see the catalogue's test.

namespace {

/// With a little light of its own, to gleam in a dark pocket.
constexpr Finish Gold{.color = Color::Hex(0xffc440), .smoothness = 0.8f, .metallic = 1, .grime = 0.08f, .glow = 0.42f};
constexpr Finish Pearl{.color = Color::Hex(0xf6eee0), .smoothness = 0.75f, .grime = 0, .glow = 0.4f};
constexpr Finish Ruby = Finishes::Glowing(Color::Hex(0xd8142e), 0.6f);
constexpr Finish Sapphire = Finishes::Glowing(Color::Hex(0x1f5fe0), 0.6f);
constexpr Finish Emerald = Finishes::Glowing(Color::Hex(0x12a860), 0.6f);

/// Every triangle shaded flat, as a cut stone is.
Shape Faceted(const Shape& smooth) {
  // Corners are not shared: each index gets a vertex of its own, so a new vertex has the same
  // number as its place in the old index list. AddTriangle below relies on that.
  Shape cut;
  for (std::uint32_t first = 0; first < smooth.indices.size(); first += 3) {
    const auto corner = [&](int i) { return smooth.vertices[smooth.indices[first + i]]; };
    const Vec3 normal = Normalized(corner(0).normal + corner(1).normal + corner(2).normal);
    // Worked out in the stone's own space, before it is placed, so a stone keeps its shading
    // wherever it is set. A facet towards +x gets 1 and one towards +z gets 0.65.
    const Color shade = Colors::White.Shaded(0.8f + 0.2f * normal.x - 0.15f * normal.z);
    for (int i = 0; i < 3; ++i)
      cut.vertices.push_back({.position = corner(i).position, .normal = normal, .tint = shade});
    cut.AddTriangle(first, first + 1, first + 2);
  }
  return cut;
}

/// A stone in its setting, on the y axis until `place` moves it.
void AddJewel(Assembly& into, const Finish& stone, float radius, const std::function<Shape(const Shape&)>& place) {
  // Cut at radius 1 and then scaled, so a stone keeps its shape at any size: at 0.017 its flat top
  // has a radius of 0.00935. `place` runs for the stone and again for its setting, and must treat
  // both alike.
  into.Add(stone, place(Faceted(Shapes::Lathe({{1, 0}, {0.55f, 0.55f}, {0, 0.55f}}, 6, 0)).Scaled(radius)))
      .Add(Gold, place(Shapes::Torus(radius, radius * 0.45f, 6)));
}

// Puts one link on each stretch of the path, midway between its two points. Links keep their size,
// so the spacing of the points decides whether they meet. Neighbours are rolled 90 degrees apart
// to look interlocked. Fewer than two points give an empty shape.
Shape Chain(const std::vector<Vec3>& path) {
  const Shape link = Shapes::Tube(Paths::Helix(0.0045f, 0, 1, 6), 0.0016f, 3).Scaled({1, 1, 1.7f});
  Shape chain;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const Quat turn = LookRotation(path[i + 1] - path[i]) * Euler(0, 0, i % 2 == 0 ? 20 : 110);
    chain += link.Turned(turn).At((path[i] + path[i + 1]) / 2.0f);
  }
  return chain;
}

}  // namespace

// It leans back on its open lid, so that its face shows from in front and from above.
ModelPtr Props::PocketWatch() {
  constexpr float Radius = 0.08f;
  // Lifts the watch onto y = 0 before the tilt, so that it leans about the ground under it and not
  // about its own middle.
  const auto lean = [](const Shape& shape) { return shape.At(0, Radius, 0).Turned(-20, 0, 0); };
  // The profile stops at radius 0.064 and leaves a hole. The picture closes it: its radius of
  // 0.066 at z = 0.009 sinks its edge into the wall.
  const Shape body = Shapes::Lathe({{0, -0.018f},
                                    {0.05f, -0.016f},
                                    {0.072f, -0.01f},
                                    {0.079f, -0.004f},
                                    {Radius, 0.002f},
                                    {0.077f, 0.01f},
                                    {0.071f, 0.015f},
                                    {0.066f, 0.015f},
                                    {0.064f, 0.008f}},
                                   32);
  const Shape winder = Shapes::Cylinder(0.008f, 0.016f, 8).At(0, 0.085f, 0) +
                       Shapes::Ball(0.012f, 8).Scaled({1, 0.75f, 1}).At(0, 0.098f, 0) +
                       Shapes::Tube({{0.011f, 0.093f, 0}, {0.011f, 0.103f, 0}}, 0.002f, 3).Around(10);
  const Shape bow = Shapes::Torus(0.022f, 0.006f, 16).Along(Axis::Forward).At(0, 0.108f, 0);
  const Shape lid =
      Shapes::Lathe({{0, -0.008f}, {0.045f, -0.006f}, {0.062f, 0}, {0, -0.002f}}, 20).Along(Axis::Forward);
  // These points are in the finished pose, as the chain does not go through `lean`. The bow's
  // middle, 0.188 up, tilts to about y = 0.177, z = -0.064, next to the first point, so a new tilt
  // means new points.
  const std::vector<Vec3> chain = Paths::Through({{0.012f, 0.192f, -0.07f},
                                                  {0.052f, 0.16f, -0.074f},
                                                  {0.07f, 0.105f, -0.07f},
                                                  {0.071f, 0.05f, -0.05f},
                                                  {0.072f, 0.008f, -0.015f},
                                                  {0.035f, 0.004f, 0.022f}},
                                                 5);

  Assembly watch;
  watch.Add(Gold, lean(body.Along(Axis::Forward) + winder + bow) + Chain(chain))
      .Add(Gold, lid.Turned(8, 0, 0).At(0, 0.061f, -0.058f))
      .Add(Pictured("watch_face", 0.5f), lean(RoundSign(0.066f).At(0, 0, 0.009f)));
  return ModelOf(watch.Bake("Pocket watch"));
}

ModelPtr Props::GoldBar() {
  constexpr Vec3 Size{0.25f, 0.07f, 0.105f};
  constexpr float Draft = 0.016f;
  const Shape bar = Shapes::Box(Size, 0.007f, 0.03f).At(0, Size.y / 2, 0).Warped([&](Vec3 p) {
    // The taper at this height: 0 at the base and 2 * 0.016 = 0.032 at the top, which is thus
    // 0.218 by 0.073. The box must already stand on y = 0.
    const float inset = 2 * Draft * p.y / Size.y;
    return p * Vec3(1 - inset / Size.x, 1, 1 - inset / Size.z);
  });
  const Shape onTop = Sign({0.19f, 0.055f}).Turned(-90, 0, 0).At(0, Size.y + 0.0004f, 0);
  // Laid on the sloping side, which leans back by atan(0.016 / 0.07), about 13 degrees, and at
  // half height is (0.105 - 0.016) / 2 = 0.0445 from the middle.
  const Shape onSide = Sign({0.17f, 0.049f})
                           .Turned(-std::atan(Draft / Size.y) / DegToRad, 0, 0)
                           .At(0, Size.y / 2, (Size.z - Draft) / 2 + 0.0005f);
  return ModelOf(Assembly().Add(Gold, bar).Add(Stencilled("hallmark"), onTop + onSide.Around(2)).Bake("Gold bar"));
}

ModelPtr Props::Crown() {
  constexpr int Points = 8;
  constexpr float Radius = 0.108f;
  constexpr float BandTop = 0.062f;
  const auto flared = [](float y) { return Radius + 0.75f * y * y; };
  const auto pointsAt = [&](float along, float across) {
    // 1 at a point and 0 halfway to the next, so the top edge swings between 0.173 and 0.088.
    // Repeat wraps, so the half steps that Cloth takes past either end of the turn still land on
    // the curve.
    const float peak = std::abs(2 * Repeat(across * Points, 1) - 1);
    const float y = Lerp(BandTop, 0.088f + 0.085f * peak * peak, along);
    return Vec3(flared(y) * std::sin(2 * Pi * across), y, flared(y) * std::cos(2 * Pi * across));
  };
  std::vector<Vec3> rim;
  // The edge from one tip to the next, repeated eight times below. Its six steps match the cloth's
  // 48 columns, so the wire runs through the cloth's own corners.
  for (int i = 0; i <= 6; ++i) rim.push_back(pointsAt(1, static_cast<float>(i) / (6 * Points)));
  const Shape band = Shapes::Lathe(
      {{Radius - 0.005f, BandTop}, {Radius - 0.005f, 0.005f}, {Radius, 0.005f}, {flared(BandTop), BandTop}}, 24);
  const Shape beads = Shapes::Torus(Radius + 0.001f, 0.014f, 24).At(0, 0.006f, 0) +
                      Shapes::Torus(flared(BandTop), 0.009f, 24).At(0, BandTop, 0);
  const Shape cap = Shapes::Ball(0.1f, 16).Scaled({1, 0.62f, 1}).Roughened(0.004f, 0.05f).At(0, 0.072f, 0);

  Assembly crown;
  crown.Add(Gold, band + beads + Cloth(2, 6 * Points, pointsAt) + Shapes::Tube(rim, 0.0035f, 4).Around(Points))
      .Add(Gold, Shapes::Ball(0.014f, 8).At(0, 0.142f, 0))
      .Add(Finishes::Matte(Color::Hex(0xc41c34)), cap)
      .Add(Pearl, Shapes::Ball(0.0105f, 8).At(pointsAt(1, 0) + Axis::Up * 0.006f).Around(Points));
  const auto set = [&](float y, float yaw, int count) {
    // Captures by value, because the returned function is used after `set` has ended.
    return [=](const Shape& jewel) {
      return jewel.Along(Axis::Forward).At(0, y, flared(y) + 0.001f).Turned(0, yaw, 0).Around(count);
    };
  };
  AddJewel(crown, Ruby, 0.017f, set(0.035f, 0, Points / 2));
  // The four stones of a kind are 90 degrees apart, so 360 / 8 = 45 puts the sapphires midway
  // between the rubies.
  AddJewel(crown, Sapphire, 0.015f, set(0.035f, 360.0f / Points, Points / 2));
  AddJewel(crown, Emerald, 0.009f, set(0.098f, 0, Points));
  return ModelOf(crown.Bake("Crown"));
}
