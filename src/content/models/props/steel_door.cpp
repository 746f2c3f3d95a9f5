/*
 * Builds one still door model from simple shapes, each added to an Assembly with its finish and
 * baked at the end. The helpers share one space: the leaf stands on y = 0, is centred on x and has
 * its front at z = 0, so fittings on the front go at positive z. Round parts are modelled about
 * the y axis and must be turned to face +z before they are moved into place.
 */
#include "content/models/kit/assembly.h"
#include "content/models/kit/shapes.h"
#include "content/models/props/props.h"
#include "content/models/props/surfaces.h"

namespace {

// Its face is at z = 0, and its hinges are at +x. With the wheel it is as thick as the doorway makes it.
constexpr Vec3 Leaf{1.23f, 1.99f, 0.076f};
constexpr float Strap = 0.1f;
constexpr float StrapDepth = 0.016f;
constexpr Finish Paint{.color = Color::Hex(0x7ba096), .smoothness = 0.3f, .chips = 0.7f, .grime = 0.2f};
constexpr Finish DarkPaint{.color = Color::Hex(0x587770), .smoothness = 0.45f, .chips = 0.65f, .grime = 0.3f};

Shape Facing(const Shape& lathed) { return lathed.Along(Axis::Forward); }

void AddStraps(Assembly& door) {
  // Sets the uprights flush with the leaf's edges: (1.23 - 0.1) / 2 = 0.565, and half a strap more
  // is 0.615, half the leaf's width.
  constexpr float Side = (Leaf.x - Strap) / 2;
  constexpr float Z = StrapDepth / 2;
  const Shape rivet = Facing(Shapes::Stud(0.014f)).At(0, 0, StrapDepth);
  Shape straps = Shapes::Box({Strap, Leaf.y, StrapDepth}, 0.005f, 0.25f).At(Side, Leaf.y / 2, Z).Paired();
  // Thirteen rivets make twelve gaps of 1.89 / 12 = 0.1575, so the row ends at 0.05 + 1.89 = 1.94,
  // the middle of the top strap.
  Shape rivets = rivet.At(Side, Strap / 2, 0).Row(13, {0, (Leaf.y - Strap) / 12, 0}).Paired();
  for (const float y : {Strap / 2, 0.62f, Leaf.y - Strap / 2}) {
    straps += Shapes::Box({Leaf.x - 2 * Strap, Strap, StrapDepth}, 0.005f, 0.25f).At(0, y, Z);
    rivets += rivet.At(-0.42f, y, 0).Row(7, {0.14f, 0, 0});
  }
  // The mirrored copy lies between z = -0.016 and 0, inside the leaf; the shift by the leaf's
  // thickness of 0.076 brings it out on the back face.
  const auto onBothSides = [](const Shape& shape) { return shape + shape.Mirrored(Axis::Forward).At(0, 0, -Leaf.z); };
  door.Add(DarkPaint, onBothSides(straps)).Add(Finishes::Steel, onBothSides(rivets));
}

void AddHinge(Assembly& door, float y) {
  door.Add(Finishes::Iron, Shapes::Box({0.26f, 0.11f, 0.03f}, 0.008f).At(0.46f, y, 0.015f))
      .Add(Finishes::Iron,
           Shapes::Cylinder(0.03f, 0.07f, 10, 0.005f).At(0.585f, y - 0.073f, 0.035f).Row(3, {0, 0.073f, 0}))
      .Add(Finishes::Steel, Facing(Shapes::Cylinder(0.014f, 0.016f, 6)).At(0.38f, y, 0.034f).Row(2, {0.09f, 0, 0}));
}

void AddDial(Assembly& door, Vec3 at) {
  const Shape bezel =
      Shapes::Lathe({{0.17f, 0}, {0.16f, 0.03f}, {0.138f, 0.03f}, {0.134f, 0.02f}, {0, 0.02f}}, 28, 0.004f);
  const Shape knob = Shapes::Lathe({{0.058f, 0.02f}, {0.046f, 0.035f}, {0.044f, 0.07f}, {0, 0.075f}}, 16, 0.004f) +
                     Shapes::Tube({{0.045f, 0.038f, 0}, {0.044f, 0.066f, 0}}, 0.004f, 4).Around(16);
  const Shape pointer =
      Shapes::Plate({{0, 0.128f}, {0.02f, 0.172f}, {-0.02f, 0.172f}}, 0.012f, 0.002f).At(0, 0, 0.032f);
  // The bezel's floor is at 0.02 and its rim at 0.03, so the picture at 0.024 shows in front of
  // the floor and stays sunk below the rim.
  door.Add(Finishes::Brass, Facing(bezel).At(at))
      .Add(Pictured("dial", 0.2f), RoundSign(0.135f).At(at + Axis::Forward * 0.024f))
      .Add(Finishes::Steel, Facing(knob).At(at))
      .Add(Finishes::Plastic(Color::Hex(0xc8352a)), pointer.At(at));
}

/// The wheel, and the bolt that it draws from the wall.
void AddWheel(Assembly& door, Vec3 at) {
  const Shape wheel = Shapes::Torus(0.15f, 0.026f, 24).At(0, 0.062f, 0) +
                      Shapes::Tube({{0, 0.05f, 0}, {0.15f, 0.062f, 0}}, 0.01f, 6).Around(5);
  const Shape hub =
      Shapes::Lathe({{0.07f, 0}, {0.07f, 0.025f}, {0.034f, 0.03f}, {0.03f, 0.07f}, {0, 0.072f}}, 14, 0.004f);
  // From the wheel's middle to the leaf's edge at -x, across from the hinges. The bolt is centred
  // half that far out, so it ends flush at x = -0.615.
  const float reach = Leaf.x / 2 + at.x;
  door.Add(Finishes::Paint(Color::Hex(0xe04a36)), Facing(wheel).At(at))
      .Add(Finishes::Iron, Facing(hub).At(at))
      .Add(Finishes::Steel, Shapes::Box({reach, 0.05f, 0.03f}, 0.008f).At(at + Vec3(-reach / 2, 0, 0.015f)))
      .Add(Finishes::Iron, Shapes::Box({0.05f, 0.11f, 0.042f}, 0.008f).At(-0.47f, at.y, 0.021f).Row(2, {0.2f, 0, 0}));
}

}  // namespace

ModelPtr Props::SteelDoor() {
  Assembly door;
  door.Add(Paint, Shapes::Box(Leaf, 0.008f, 0.12f).At(0, Leaf.y / 2, -Leaf.z / 2));
  AddStraps(door);
  AddHinge(door, 0.36f);
  AddHinge(door, 1.62f);
  AddDial(door, {0, 1.36f, 0});
  AddWheel(door, {0, 0.93f, 0});
  door.Add(Stencilled("door_stencil"), Sign({0.56f, 0.28f}).At(0, 1.72f, 0.002f))
      .Add(Stencilled("door_stripes"), Sign({1.03f, 0.2f}).At(0, 0.2f, 0.002f));
  return ModelOf(door.Bake("Steel door"));
}
