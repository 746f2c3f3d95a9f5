/*
 * Builds the two explosive charges from simple solids, and the material of the label for one of
 * them. The dynamite is one stick copied three times round the y axis, with straps, leaders and a
 * separate fuse part that all share its measures. The block is built against a wall, its timer and
 * detonators placed through a common mount on the front, and then turned and moved into the space
 * that its user expects. Surfaces that would coincide are kept a fraction apart throughout.
 */
#include "content/models/charges.h"

#include <array>

#include "content/models/fittings.h"
#include "content/models/kit/assembly.h"
#include "content/models/kit/shapes.h"
#include "platform/scene/resources.h"
#include "player/explosives/c4.h"
#include "player/explosives/charge_mount.h"
#include "player/explosives/dynamite.h"

using namespace Finishes;
using namespace Shapes;

namespace {

constexpr Finish Tape{.color = Color::Hex(0x26262a), .smoothness = 0.5f, .grime = 0.2f};
constexpr Finish Cord = Matte(Color::Hex(0xcdb582));

constexpr float StickRadius = 0.0185f;
constexpr float StickEnd = 0.093f;
/// From the middle of the bundle to that of each stick.
constexpr float StickOffset = 0.0212f;

// Neighbouring sticks end up 0.0212 * 1.732 = 0.0367 apart, just under two radii (0.037), so they
// touch without a visible gap.
Shape OnEachStick(const Shape& shape) { return shape.At(0, 0, StickOffset).Around(3); }

/// A band pulled tight round the three sticks.
Shape Strap(float y, float width) {
  std::vector<Vec2> outline;
  for (int stick = 0; stick < 3; ++stick) {
    // The direction from a stick's middle, where a turn of 0 points straight away from the
    // bundle's.
    const auto towards = [&](float turn) {
      return Vec2(AngleAxis(90 + stick * 120 + turn, Axis::Forward) * Axis::Right);
    };
    // Each stick gives a third of a circle. One arc ends in the direction in which the next
    // begins, 90 + 60 = 210 - 60 = 150 degrees, so the straight stretch between them is tangent to
    // both sticks.
    for (const float turn : {-60, -40, -20, 0, 20, 40, 60})
      outline.push_back(towards(0) * StickOffset + towards(turn) * (StickRadius + 0.001f));
  }
  // The outline is drawn in x and y. The turn takes y to z, where the first stick lies, and the
  // width to y.
  return Plate(outline, width, 0.0005f).Turned(90, 0, 0).At(0, y, 0);
}

ModelPart Fuse(Vec3 root) {
  // The path is relative to the root and ends at the shared constant, so whatever else relies on
  // that constant meets the burnt tip.
  const Vec3 end = Dynamite::FuseEnd;
  const auto path = Paths::Through({{0, 0, 0}, {-0.004f, 0.026f, 0.002f}, {-0.003f, 0.052f, 0.018f}, end}, 7);
  // The radius swings between 0.0022 and 0.003, which looks like twisted strands.
  const auto twist = [](float along) { return 0.0026f + 0.0004f * std::cos(along * 21 * Pi); };
  Assembly fuse;
  fuse.Add(Cord, Tube(path, twist, 6).At(root));
  fuse.Add(Fittings::Soot, Ball(0.0032f, 6).At(root + end));
  return fuse.Bake("Fuse", root);
}

/// The block is modelled as it hangs on a wall that lies towards z.
void AddTimer(Assembly& block, const Fittings::Mount& face) {
  // Outwards is -z here. The casing's front is at -0.012, the screen's at -0.0135 and the digits
  // at -0.014, so each stands just clear of the one behind it.
  block.Add(Plastic(Color::Hex(0x2f3236)), face(Box({0.088f, 0.078f, 0.024f}, 0.004f)));
  block.Add(Steel, face(Fittings::Rivets({0.074f, 0.064f}, 0.003f).At(0, 0, -0.012f)));
  block.Add(Glowing(Color::Hex(0x3a0c08), 0.5f), face(Box({0.06f, 0.024f, 0.027f}, 0.002f).At(0, 0.017f, 0)));
  const Shape across = Decal({0.007f, 0.0018f}).At(0, 0.0072f, 0).Paired(Axis::Up);
  // Top and bottom bars with two uprights on either side, and no middle bar.
  const Shape zero = across + Decal({0.0018f, 0.006f}).At(0.004f, 0.0036f, 0).Paired().Paired(Axis::Up);
  // Half of the display: zeros at 0.009 and 0.0215, and the colon at 0. Mirroring it below gives
  // 00:00.
  const Shape digits =
      zero.Row(2, {0.0125f, 0, 0}).At(0.009f, 0, 0) + Decal({0.002f, 0.002f}).At(0, 0.003f, 0).Paired(Axis::Up);
  block.Add(Glowing({1, 0.25f, 0.15f}), face(digits.Paired().At(0, 0.017f, -0.014f)));
  const Shape keys = Box({0.011f, 0.009f, 0.006f}, 0.0015f).Row(3, {0.014f, 0, 0}).Row(2, {0, -0.012f, 0});
  block.Add(Plastic(Color::Hex(0xc9c6bb)), face(keys.At(-0.026f, -0.008f, -0.012f)));
}

void AddDetonators(Assembly& block, const Fittings::Mount& face) {
  constexpr std::array<std::uint32_t, 3> Leads{0xc8322a, 0xe0b828, 0x2f6fb5};
  // Takes the values -0.03, 0 and 0.03. The path scales x as it goes, so the outer leads spread
  // while the middle one hangs straight, and each ends at x * 1.2, where its brass cap sits.
  float x = -0.03f;
  for (const std::uint32_t color : Leads) {
    const auto lead = Paths::Through({{x * 0.6f, -0.036f, -0.006f},
                                      {x * 0.5f, -0.052f, -0.018f},
                                      {x * 0.9f, -0.07f, -0.026f},
                                      {x * 1.2f, -0.064f, -0.01f}});
    block.Add(Plastic(Color::Hex(color)), face(Tube(lead, 0.0022f, 5)));
    block.Add(Brass, face(Fittings::Disc(0.005f, 0.012f, 8).At(x * 1.2f, -0.064f, 0)));
    x += 0.03f;
  }
}

}  // namespace

ModelPtr MakeDynamite() {
  // The leaders from the sticks and the fuse all meet here.
  const Vec3 knot{0, StickEnd + 0.014f, 0};
  // The profile closes the bottom at radius 0 but leaves the top open at 0.013. The disc of radius
  // 0.014 added below covers that hole.
  const Shape stick = Lathe({{0, 0.003f - StickEnd},
                             {0.013f, 0.003f - StickEnd},
                             {0.015f, -StickEnd},
                             {StickRadius, -StickEnd},
                             {StickRadius, -0.03f},
                             {StickRadius, 0.03f},
                             {StickRadius, StickEnd},
                             {0.015f, StickEnd},
                             {0.013f, StickEnd - 0.003f}},
                            14, 0.002f);
  Assembly bundle;
  bundle.Add({.color = Color::Hex(0xc43226), .smoothness = 0.35f, .grime = 0.4f, .grain = 0.3f}, OnEachStick(stick));
  bundle.Add(Matte(Color::Hex(0xb89a66)), OnEachStick(Cylinder(0.014f, 0.002f, 10).At(0, StickEnd - 0.003f, 0)));
  bundle.Add(Matte(Color::Hex(0xe6d9b4)), OnEachStick(Cylinder(StickRadius + 0.0003f, 0.044f, 14)));
  const Shape diamond =
      Plate({{0.008f, 0}, {0, 0.013f}, {-0.008f, 0}, {0, -0.013f}}, 0.003f, 0).At(0, 0, StickRadius - 0.0008f);
  bundle.Add(Tape,
             Strap(0.054f, 0.02f).Paired(Axis::Up) +
                 OnEachStick(diamond + Cylinder(StickRadius + 0.0005f, 0.002f, 14).At(0, 0.018f, 0).Paired(Axis::Up)));
  const auto leader =
      Paths::Through({{0, StickEnd - 0.003f, StickOffset}, {0, StickEnd + 0.007f, StickOffset * 0.7f}, knot}, 3);
  bundle.Add(Cord, Tube(leader, 0.002f, 5).Around(3) + Ball(0.005f, 8).At(knot));
  return ModelOf(bundle.Bake("Dynamite"), {Fuse(knot)});
}

ModelPtr MakeC4() {
  const Vec3 middle{-0.006f, 0, -0.05f};
  const Vec3 brick{0.124f, 0.051f, 0.14f};
  Assembly block;
  // The row starts one brick below the middle, so the three lie at y of -0.051, 0 and 0.051.
  block.Add({.color = Color::Hex(0x77804a), .smoothness = 0.4f, .grime = 0.4f, .grain = 0.2f},
            Box(brick, 0.007f, 0.03f).Row(3, {0, brick.y, 0}).At(middle - Axis::Up * brick.y));
  block.Add(Tape, Box({brick.x + 0.002f, 3 * brick.y + 0.002f, 0.026f}, 0.005f).At(middle.x, 0, -0.008f));
  block.Add(Tape, Box({brick.x + 0.002f, 0.03f, brick.z + 0.002f}, 0.005f).At(middle));
  // The side away from the wall, at z = -0.05 - 0.07 = -0.12.
  const Fittings::Mount face{{middle.x, 0.01f, middle.z - brick.z / 2}};
  AddTimer(block, face);
  AddDetonators(block, face);

  ModelPart part = block.Bake("Bricks");
  // The inverse of the charge's own placing: turning by `ModelTurn` and then adding `ModelAt`
  // brings every point back to where it was modelled. The position must therefore be turned as
  // well.
  part.rotation = Inverse(C4::ModelTurn);
  part.position = part.rotation * -C4::ModelAt;
  return ModelOf({.name = "C4"}, {part});
}

// Shares its queue with the charge's own material.
MaterialPtr MakeC4Label() {
  MaterialPtr label = Material::On(Shader::Find(StandardShader::Lit), {.queue = ChargeMount::Queue});
  label->Set("_BaseMap", Resources::Load<Texture>("Decals/c4_label"));
  return label;
}
