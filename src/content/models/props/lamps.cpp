/*
 * Builds a lantern with a flame and a ceiling lamp with two tubes. Much of their light is painted
 * on: flame, glass and tubes shine by emission, the enamel and reflectors have a glow, and a soft
 * additive sheet stands for the light the ceiling lamp spills. The lantern's pieces share one
 * space, measured up from its base, and the darkening near the flame depends on it. Its flame and
 * globe are baked as parts of their own, with their own materials.
 */
#include "content/models/kit/assembly.h"
#include "content/models/kit/shapes.h"
#include "content/models/props/props.h"
#include "content/models/props/surfaces.h"

namespace {

/// The flame grows from here as it flickers.
constexpr Vec3 Wick{0, 0.135f, 0};

// The flame and the glass pass a black base colour, so what they show comes from the emission and
// from reflections. Emission above 1 is brighter than white.
MaterialPtr Shining(Color colour, Color emission, DrawState state = {}) {
  MaterialPtr material = Material::On(Shader::Find(StandardShader::Lit), state);
  material->Set("_BaseColor", colour);
  material->Set("_EmissionColor", emission);
  material->Set("_Smoothness", 0.8f);
  return material;
}

/// Darker where the flame shines on it, from so close that any paint would burn out to white.
Shape Sooted(Shape shape) {
  for (Shape::Vertex& vertex : shape.vertices) {
    // Takes the light to come from a point 0.04 above the wick. Vertices must already be where
    // they belong in the lantern, and none may lie on that point, as the distance is divided by.
    const Vec3 toFlame = Wick + Axis::Up * 0.04f - vertex.position;
    const float light = std::max(0.0f, Dot(vertex.normal, Normalized(toFlame))) / LengthSquared(toFlame);
    // Undoes part of the inverse-square brightening. A face turned to the flame at 0.06 m gets a
    // tint of 0.22, one at 0.12 m gets 0.41, and one turned away stays white.
    vertex.tint = Colors::White.Shaded(1 / std::sqrt(1 + 0.07f * light));
  }
  return shape;
}

ModelPart Flame() {
  const Shape drop =
      Shapes::Lathe({{0, 0}, {0.009f, 0.005f}, {0.014f, 0.018f}, {0.012f, 0.034f}, {0.006f, 0.054f}, {0, 0.072f}}, 8);
  // The drop is moved to the wick, and the same point is handed to the bake, so both must change
  // together.
  return Assembly().Add(Shining(Colors::Black, {2.6f, 2.1f, 1.2f}), drop.At(Wick)).Bake("Flame", Wick);
}

ModelPart Globe() {
  // The profile stops short of the axis, which leaves the glass open at both ends. The lower edge
  // sits inside the burner's cup and the upper one, at 0.25, inside the hood, which starts at
  // 0.246.
  const Shape globe = Shapes::Lathe(
      {{0.036f, 0.105f}, {0.052f, 0.125f}, {0.06f, 0.155f}, {0.057f, 0.19f}, {0.045f, 0.225f}, {0.034f, 0.25f}});
  const MaterialPtr glass =
      Shining(Colors::Black.WithAlpha(0.45f), {1.2f, 0.85f, 0.42f}, DrawState::Transparent(Blend::Alpha));
  return Assembly().Add(glass, globe).Bake("Glass");
}

}  // namespace

ModelPtr Props::Lantern() {
  // The lamp inside cannot light the outside, so the enamel has a little light of its own.
  constexpr Finish Enamel{
      .color = Color::Hex(0x9c3a28), .smoothness = 0.1f, .metallic = 0.7f, .grime = 0.5f, .glow = 0.3f};
  constexpr Finish Wire{.color = Color::Hex(0x4a3c30), .smoothness = 0, .metallic = 0.8f};
  const Shape tank = Shapes::Lathe(
      {{0, 0}, {0.082f, 0}, {0.082f, 0.01f}, {0.076f, 0.012f}, {0.076f, 0.05f}, {0.06f, 0.066f}, {0, 0.074f}}, 20,
      0.003f);
  // Starts a little below the tank's sloping top, which hides its open underside, and ends at
  // 0.135, the height of the wick.
  const Shape burner = Shapes::Lathe({{0.03f, 0.066f},
                                      {0.03f, 0.092f},
                                      {0.042f, 0.098f},
                                      {0.042f, 0.108f},
                                      {0.02f, 0.11f},
                                      {0.01f, 0.134f},
                                      {0, 0.135f}},
                                     12);
  const Shape key = Shapes::Tube({{0, 0.084f, 0.02f}, {0, 0.084f, 0.06f}}, 0.002f, 4) +
                    Shapes::Cylinder(0.01f, 0.004f, 8).Along(Axis::Forward).At(0, 0.084f, 0.06f);
  const Shape hood = Shapes::Lathe(
      {{0, 0.246f}, {0.044f, 0.246f}, {0.03f, 0.268f}, {0.03f, 0.298f}, {0.052f, 0.298f}, {0.03f, 0.318f}, {0, 0.322f}},
      14, 0.002f);
  // Both ends are buried, the lower one in the tank and the upper one in the neck of the hood, so
  // no end caps show. Keep them inside if either is reshaped.
  const Shape airTube = Shapes::Tube(
      Paths::Through(
          {{0.06f, 0.05f, 0}, {0.086f, 0.09f, 0}, {0.088f, 0.17f, 0}, {0.08f, 0.258f, 0}, {0.026f, 0.284f, 0}}, 3),
      0.008f, 6);
  // Upright wires bowed around the globe: rings across it read as a face in the glow.
  const Shape guard =
      Shapes::Tube(Paths::Through({{0.05f, 0.108f, 0}, {0.068f, 0.17f, 0}, {0.05f, 0.245f, 0}}, 3), 0.003f, 4)
          .Turned(0, 45, 0)
          .Around(4);
  // Half a circle lying flat, stretched to 0.145 deep and then tipped up by 70 degrees. It rises
  // about 0.136 above its ends and leans forward.
  const Shape bail = Shapes::Tube(Paths::Helix(0.085f, 0, 0.5f, 20), 0.0022f, 4).Scaled({1, 1, 1.7f}).Turned(-70, 0, 0);

  // The shapes below are moved into place before they are sooted; moving them afterwards would
  // leave the dark patches in the wrong spots.
  Assembly frame;
  frame.Add(Enamel, Sooted(hood + airTube.Paired())).Add(Wire, Sooted(guard + bail.At(0, 0.245f, 0)));
  Assembly base;
  base.Add(Enamel, Sooted(tank))
      .Add(Finishes::Brass, Sooted(burner + key + Shapes::Cylinder(0.012f, 0.016f, 8).At(0.025f, 0.068f, -0.048f)));
  return ModelOf(base.Bake("Lantern"), {frame.Bake("Wire"), Flame(), Globe()});
}

ModelPtr Props::Fluorescent() {
  constexpr float Length = 1.3f;
  // The room's light hangs below it, so it has to shine by itself.
  constexpr Finish Reflector{.color = Color::Hex(0xdfe6e8), .smoothness = 0.5f, .grime = 0.3f, .glow = 0.26f};
  constexpr Finish Guard{.color = Color::Hex(0x8c9496), .glow = 0.3f};
  constexpr Finish Housing = Finishes::Paint(Color::Hex(0x9aa39f));
  // White up to 0.5 from the middle, then darkening to the full tint at 0.6, where the tube ends.
  const auto burntAtTheEnds = [](Vec3 p) {
    return Lerp(Colors::White, Color{0.5f, 0.48f, 0.5f}, InverseLerp(0.5f, 0.6f, std::abs(p.x)));
  };
  // The points at 0.5 look needless on a straight tube, but the tint is kept in vertices. Without
  // them there would be rings at the dark ends alone, and the whole tube would be dark.
  const Shape tube = Shapes::Tube({{-0.6f, 0, 0}, {-0.5f, 0, 0}, {0.5f, 0, 0}, {0.6f, 0, 0}}, 0.017f, 10);
  // Tilted so that its inner edge, near z = 0.087 and y = 0.082, meets the flat reflector, and its
  // outer edge drops to about 0.034. The end cap's sloping sides follow the same line.
  const Shape wing = Shapes::Box({Length, 0.006f, 0.09f}, 0.003f, 0.3f).Turned(32, 0, 0).At(0, 0.058f, 0.125f);
  const Shape endCap =
      Shapes::Plate({{-0.165f, 0.03f}, {0.165f, 0.03f}, {0.09f, 0.09f}, {-0.09f, 0.09f}}, 0.012f, 0.003f);
  const Shape socket = Shapes::Box({0.03f, 0.062f, 0.044f}, 0.012f).At(0.615f, 0.048f, 0.048f);
  // The arc is flattened, then turned to span the fitting from front to back and sag below it.
  // Hung at 0.034 it dips to about y = 0, clear of the tubes, whose undersides are at 0.023.
  const Shape hoop = Shapes::Tube(Paths::Helix(0.16f, 0, 0.5f, 16), 0.003f, 4).Scaled({1, 1, 0.21f}).Turned(90, 90, 0);

  Assembly fitting;
  fitting.Add(Housing, Shapes::Box({Length - 0.04f, 0.046f, 0.17f}, 0.006f, 0.3f).At(0, 0.107f, 0))
      .Add(Guard, endCap.Turned(0, 90, 0).At(Length / 2, 0, 0).Paired())
      .Add(Reflector, wing.Paired(Axis::Forward) + Shapes::Box({Length, 0.006f, 0.18f}, 0.003f, 0.3f).At(0, 0.081f, 0))
      .Add(Finishes::Glowing(Color::Hex(0xcfc8b0), 0.2f), socket.Paired().Paired(Axis::Forward))
      .Add(Finishes::Glowing(Color::Hex(0xeaf6ff), 4),
           tube.Tinted(burntAtTheEnds).At(0, 0.04f, 0.048f).Paired(Axis::Forward))
      .Add(Guard, hoop.At(-0.5f, 0.034f, 0).Row(5, {0.25f, 0, 0}));
  // On the ceiling, and as a glare below the tubes.
  const Shape spill = (Pool(3.4f, 2.4f).At(0, -0.126f, 0) + Pool(2.2f, 0.6f)).Mirrored(Axis::Up);
  // Mirrored in y, the larger pool ends up at 0.126, 4 mm below the housing's top at 0.13, while
  // the smaller stays at 0. The spill is a part of its own because it is blended additively.
  return ModelOf(fitting.Bake("Fluorescent"),
                 {Assembly().Add(Haze({0.5f, 0.54f, 0.58f}, Blend::Additive), spill).Bake("Spill")});
}
