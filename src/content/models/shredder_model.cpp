/*
 * Builds the shredder as a still root with five children: the housing and four rollers, each
 * modelled about its own axle. The housing is laid out from a table of four sides, whose `At`
 * gives a Mount; calling a Mount with a shape sets it there, with the shape's -z pointing
 * outwards. The heights and pitches at the top tie the hopper, bearings and rollers together, so
 * change them there and not part by part.
 */
#include "content/models/shredder_model.h"

#include <fmt/core.h>

#include <array>

#include "content/models/fittings.h"
#include "content/models/kit/assembly.h"
#include "content/models/kit/shapes.h"

using namespace Finishes;
using namespace Fittings;
using namespace Shapes;

namespace {

constexpr Finish Enamel = Paint(Color::Hex(0x56897f));
constexpr Finish Yellow{.color = Color::Hex(0xf5c226), .smoothness = 0.4f, .chips = 0.75f, .grime = 0.5f};
constexpr Finish Red = Paint(Color::Hex(0xc4472f));
/// Inside the hopper: darker than the cutters, so that they stand out against it, and streaked by the rock.
constexpr Finish Lining{
    .color = Color::Hex(0x5d6166), .smoothness = 0.4f, .metallic = 0.6f, .grime = 0.9f, .grain = 0.3f};

/// As low as the hopper's solid block, below the rollers' axles, so that the teeth stand above it.
constexpr float RimY = 0.45f;
constexpr float ChamberY = 0.35f;
constexpr float NipY = 0.47f;

constexpr int RollerCount = 4;
// Less than two cutters' reach, 2 * 0.113 = 0.226, so neighbouring rollers mesh. A tip must still
// clear the next roller's spacers: 0.113 + 0.066 = 0.179 leaves 0.001.
constexpr float RollerPitch = 0.18f;
constexpr int CuttersPerRoller = 6;
constexpr float CutterPitch = 0.116f;

/// One of the four sides: which way it faces, and its half width and distance from the middle at the rim.
struct Side {
  // `x` runs to the right for someone who faces the side from outside, and `inset` goes inwards
  // from the rim. On the +x side, At(0.11, 0.2, 0.05) is the point (0.38, 0.2, 0.11).
  Mount At(float x, float y, float inset) const {
    return {facing * (depth - inset) + Cross(facing, Axis::Up) * x + Axis::Up * y, facing};
  }

  Vec3 facing;
  float half;
  float depth;
};

// `half` and `depth` swap between the two pairs, as the rim is 0.86 by 0.92. The order counts, for
// Controls and Stand pick sides by index.
const std::array<Side, 4> Sides{
    {{{0, 0, -1}, 0.43f, 0.46f}, {{0, 0, 1}, 0.43f, 0.46f}, {{-1, 0, 0}, 0.46f, 0.43f}, {{1, 0, 0}, 0.46f, 0.43f}}};
const Side& Controls = Sides[3];

// Centres the row on z = 0: -0.27, -0.09, 0.09 and 0.27. With 2 for 2.0f the division would drop
// the half and shift the row.
float RollerZ(int index) { return (index - (RollerCount - 1) / 2.0f) * RollerPitch; }

// Mirrored across x and then the pair across z, which makes four.
Shape AtCorners(const Shape& shape, float y) { return shape.At(0.398f, y, 0.428f).Paired().Paired(Axis::Forward); }

/// The hopper's walls lean outwards by this much between the chamber and the rim.
Shape Flared(const Shape& wall) {
  return wall.Warped([](Vec3 at) {
    // 1 at the rim and 0.958 at the chamber. It scales about the machine's middle, so a wall must
    // be mounted before it is flared.
    const float width = 1 + (at.y - RimY) * 0.42f;
    return Vec3(at.x * width, at.y, at.z * width);
  });
}

void AddHopper(Assembly& machine, const Side& side) {
  const float height = RimY - ChamberY;
  // Ends the wall at 0.44, hidden in the rim's cap, which runs from 0.426 to 0.45.
  const float middle = RimY - height / 2 - 0.01f;
  const float width = 2 * side.half - 0.02f;
  machine.Add(Yellow, Flared(side.At(0, middle, 0.02f)(Box({width, height, 0.02f}, 0.006f, 0.08f))));
  machine.Add(BlackPaint, Flared(side.At(0, middle - 0.004f, 0.0095f)(Stripes({width - 0.012f, height - 0.04f}, 5))));

  const Mount rim = side.At(0, RimY - 0.012f, 0.03f);
  // Stops short of the corners. With half = 0.43 it ends at 0.3675, just under the corner plates,
  // whose inner edges are at 0.363.
  machine.Add(Yellow, rim(Box({2 * side.half - 0.125f, 0.024f, 0.06f}, 0.006f)));
  machine.Add(BlackPaint, rim(Stripes({2 * side.half - 0.14f, 0.048f}, 7).Turned(90, 0, 0).At(0, 0.012f, 0)));
}

void AddStrap(Assembly& machine, const Side& side) {
  const float width = 2 * side.half - 0.06f;
  machine.Add(Iron, side.At(0, ChamberY, 0.04f)(Box({width + 0.03f, 0.026f, 0.05f}, 0.005f)));
  const Shape bolts = Stud(0.009f).Turned(-90, 0, 0).Row(5, {(width - 0.06f) / 4, 0, 0});
  machine.Add(Steel, side.At(0.03f - width / 2, ChamberY, 0.015f)(bolts));
}

/// Small, for they stand above the rim where nothing stops the rubble.
void AddBearings(Assembly& machine, const Side& side) {
  for (int roller = 0; roller < RollerCount; ++roller) {
    // A roller's z serves as the place along the side. On the -x side that runs backwards, but
    // gives the same four places, since the rollers lie evenly about 0.
    const Mount mount = side.At(RollerZ(roller), NipY, 0.02f);
    machine.Add(Iron, mount(Disc(0.045f, 0.012f, 14)));
    machine.Add(Steel, mount(Disc(0.02f, 0.026f, 6) + RivetRing(0.033f, 4, 0.006f).At(0, 0, -0.012f)));
  }
}

/// On the stand's east side, where the motor leaves room.
void AddControls(Assembly& machine) {
  // Measured from the middle of the stand's block, whose face here is at x = 0.43 - 0.05 = 0.38
  // and whose middle is at z = 0.11. An `out` of 0.015 reaches the front of the plate, which is
  // 0.03 thick and half sunk.
  const auto panel = [](float x, float out = 0) { return Controls.At(0.11f + x, 0.2f, 0.05f - out); };
  const auto dollar = Paths::Through({{0.026f, 0.026f, 0},
                                      {0, 0.038f, 0},
                                      {-0.026f, 0.02f, 0},
                                      {0, 0, 0},
                                      {0.026f, -0.02f, 0},
                                      {0, -0.038f, 0},
                                      {-0.026f, -0.026f, 0}});
  machine.Add(Brass, panel(0)(Bezel(0.078f, 0.012f, 0.014f)));
  machine.Add(BlackPaint, panel(0)(Disc(0.07f, 0.006f)));
  machine.Add(Glowing({1, 0.8f, 0.3f}, 0.5f),
              panel(0, 0.008f)(Tube(dollar, 0.007f, 6) + Tube({{0, -0.056f, 0}, {0, 0.056f, 0}}, 0.004f, 6)));

  AddVent(machine, panel(-0.235f), {0.19f, 0.11f}, 5, Enamel);
  machine.Add(Paint(Color::Hex(0xcfc9b8)), panel(0.235f)(Box({0.2f, 0.125f, 0.03f}, 0.006f)));
  AddDial(machine, panel(0.19f, 0.015f), 0.038f, Iron, {1, 0.95f, 0.8f});
  machine.Add(Plastic(Color::Hex(0xd02a1e)), panel(0.285f, 0.015f)(Disc(0.023f, 0.018f).At(0, -0.02f, 0)));
  machine.Add(Glowing({0.35f, 1, 0.4f}), panel(0.285f, 0.015f)(Ball(0.012f).At(0, 0.032f, 0)));
}

void AddMotor(Assembly& machine) {
  // Lays the motor's axis along x, so heights in its profiles become x, less 0.03. The shaft ends
  // at x = 0.26, inside the yellow box, which starts at 0.2375.
  const auto lying = [](const Shape& shape) { return shape.Along(Axis::Right).At(-0.03f, 0.185f, -0.335f); };
  machine.Add(Red, lying(Lathe({{0, -0.23f},
                                {0.085f, -0.23f},
                                {0.112f, -0.2f},
                                {0.112f, -0.13f},
                                {0.095f, -0.13f},
                                {0.095f, 0.13f},
                                {0.11f, 0.13f},
                                {0.11f, 0.16f},
                                {0.05f, 0.2f},
                                {0, 0.2f}},
                               18, 0.005f)));
  machine.Add(Red, lying(Tube({{0.098f, -0.13f, 0}, {0.098f, 0.13f, 0}}, 0.011f, 4).Around(18)));
  machine.Add(Steel, lying(Cylinder(0.018f, 0.12f, 10).At(0, 0.23f, 0)));
  machine.Add(Iron, Box({0.05f, 0.06f, 0.19f}, 0.006f).At(-0.13f, 0.085f, -0.335f).Row(2, {0.2f, 0, 0}));
  machine.Add(Yellow, Box({0.075f, 0.27f, 0.2f}, 0.03f).At(0.275f, 0.215f, -0.335f));
  const auto cable = Paths::Through(
      {{-0.25f, 0.2f, -0.34f}, {-0.31f, 0.19f, -0.37f}, {-0.32f, 0.27f, -0.39f}, {-0.3f, 0.35f, -0.39f}});
  machine.Add(Rubber, Tube(cable, 0.011f, 6));
}

/// The hopper's lining belongs here, so that the stand alone throws the whole machine's shadow.
ModelPart Stand() {
  Assembly stand;
  for (const Side& side : Sides) {
    const Shape lining = Box({2 * side.half - 0.07f, RimY - ChamberY, 0.02f}, 0.004f, 0.15f);
    stand.Add(Lining, Flared(side.At(0, (RimY + ChamberY) / 2 - 0.012f, 0.042f)(lining)));
  }
  stand.Add(Enamel, AtCorners(Box({0.05f, ChamberY, 0.05f}, 0.006f), ChamberY / 2));
  stand.Add(Iron, Box({0.87f, 0.06f, 0.93f}, 0.01f, 0.2f).At(0, 0.03f, 0));
  // Set forward by 0.11, so its back is at z = -0.2 and the motor, which reaches from -0.447 to
  // -0.223, fits behind it.
  stand.Add(Enamel, Box({0.76f, 0.3f, 0.62f}, 0.015f, 0.25f).At(0, 0.2f, 0.11f));
  stand.Add(Soot, Box({0.78f, 0.02f, 0.84f}, 0.004f).At(0, ChamberY + 0.005f, 0));
  for (const Mount& mount : {Sides[1].At(0, 0.2f, 0.04f), Sides[2].At(-0.11f, 0.2f, 0.05f)}) {
    AddVent(stand, mount, {0.36f, 0.15f}, 6, Enamel);
    stand.Add(Steel, mount(Rivets({0.46f, 0.17f}, 0.01f)));
  }
  return stand.Bake("Shredder");
}

ModelPart Machine() {
  Assembly machine;
  for (const Side& side : Sides) {
    AddHopper(machine, side);
    AddStrap(machine, side);
    // The axles run along x, so these are the two sides that they pass through.
    if (side.facing.z == 0) AddBearings(machine, side);
  }
  AddControls(machine);
  AddMotor(machine);
  machine.Add(Iron, AtCorners(Box({0.07f, 0.032f, 0.07f}, 0.008f), RimY - 0.013f));
  machine.Add(Steel, AtCorners(Stud(0.013f), RimY + 0.003f));
  return machine.Bake("Visual");
}

/// Ground steel: the cutters' faces are dark with oil and rock dust, their teeth worn bright.
constexpr Finish CutterSteel{
    .color = Color::Hex(0xa9afb6), .smoothness = 0.62f, .metallic = 0.9f, .chips = 0.2f, .grime = 0.55f};
constexpr Finish OilyIron{.color = Color::Hex(0x2f3236), .smoothness = 0.5f, .metallic = 0.6f, .grime = 0.6f};

/// A disc of hooked teeth, bevelled so that each edge catches the light.
Shape Cutter() {
  constexpr int Teeth = 7;
  constexpr float TipRadius = 0.113f;
  constexpr float RootRadius = 0.07f;
  std::vector<Vec2> outline;
  for (int tooth = 0; tooth < Teeth; ++tooth) {
    // Each corner is a radius and a share of the tooth's turn. The edge climbs for 0.96 of the
    // tooth and drops back to the root in the last 0.04, about 2 degrees, which makes the hook.
    for (const Vec2& corner : {Vec2(RootRadius, 0), Vec2(RootRadius * 1.08f, 0.3f), Vec2(TipRadius * 0.88f, 0.62f),
                               Vec2(TipRadius, 0.96f)}) {
      const float angle = 2 * Pi * (tooth + corner.y) / Teeth;
      outline.push_back(Vec2(std::cos(angle), std::sin(angle)) * corner.x);
    }
  }
  const auto wear = [](Vec3 at) {
    // Measured in the plate's own plane, so the tint must come before the turn. Squaring keeps the
    // dark far out: halfway up a tooth the shade is 0.65, where a straight blend would give 0.885.
    const float out = InverseLerp(RootRadius, TipRadius, Length(Vec2(at)));
    return Colors::White.Shaded(Lerp(0.42f, 1.35f, out * out));
  };
  return Plate(outline, CutterPitch * 0.36f, 0.004f).Tinted(wear).Turned(0, 90, 0);
}

/// Neighbours differ in `hand`, 1 or -1: their cutters pass between each other, and their teeth hook into the nip.
ModelPart Roller(float hand) {
  // A hand of -1 mirrors the cutter in z, so its teeth point the other way round the axle.
  const Shape cutter = Cutter().Scaled({1, 1, hand});
  const Shape spacer = Cylinder(0.066f, CutterPitch * 0.64f, 12, 0.003f).Along(Axis::Right);
  Assembly roller;
  roller.Add(OilyIron, Cylinder(0.05f, 0.76f, 6, 0.004f).Along(Axis::Right));
  for (int i = 0; i < CuttersPerRoller; ++i) {
    // The quarter pitch sets the two hands 0.058 apart, half a pitch, so a cutter runs opposite
    // the middle of its neighbour's spacer. Cutters are 0.042 thick, which leaves 0.016 between
    // their faces.
    const float x = (i - (CuttersPerRoller - 1) / 2.0f + hand / 4) * CutterPitch;
    // A tooth takes 51.4 degrees, so steps of 17, about a third of that, wind the teeth along the
    // roller.
    roller.Add(CutterSteel, cutter.Turned(i * 17.0f, 0, 0).At(x, 0, 0));
    // The spacer's 0.64 and the cutter's 0.36 of the pitch fill it without a gap.
    roller.Add(OilyIron, spacer.At(x + CutterPitch / 2, 0, 0));
  }
  return roller.Bake({});
}

}  // namespace

ModelPtr MakeShredder() {
  const std::array rollers{Roller(1), Roller(-1)};
  std::vector<ModelPart> parts{Machine()};
  for (int i = 0; i < RollerCount; ++i) {
    // This reference holds until the next emplace_back, which may move the vector's contents.
    ModelPart& roller = parts.emplace_back(rollers[i % 2]);
    roller.name = fmt::format("Roller{}", i);
    roller.position = {0, NipY, RollerZ(i)};
  }
  return ModelOf(Stand(), std::move(parts));
}
