/*
 * Builds the gun for a level as two parts, a body and a nozzle, under one root. MakeVacuumGun
 * looks up the level's tip and passes a Gun to that level's design, which fills its two
 * assemblies; both are then baked and raised by the same amount. In a design, z runs forwards
 * along the barrel and the tip is on the z axis, so parts of the barrel need no offset. `mouth`
 * and `hand` tie the nozzle's end and the grip to the tip, and must be set before a design runs.
 */
#include "content/models/vacuum_guns.h"

#include <array>

#include "content/models/fittings.h"
#include "content/models/kit/assembly.h"
#include "content/models/kit/shapes.h"
#include "player/vacuum/vacuum_gun.h"

using namespace Finishes;
using namespace Fittings;
using namespace Shapes;

// The player sees a gun from behind, above and the left, so that is where its details are.

namespace {

const Vec3 Left = -Axis::Right;

/// Both halves are modelled about the line through the tip, which is the z axis.
struct Gun {
  Assembly body;
  // In each design the nozzle starts behind the body's front end, so that no gap shows where they
  // meet: at 0.17 in TinCan, whose body ends at 0.18.
  Assembly nozzle;
  /// The z of the tip.
  float mouth = 0;
  /// The y of the hand.
  float hand = 0;
};

/// A profile of (radius, z), turned about the barrel's line.
Shape Barrel(const std::vector<Vec2>& profile, int sides = 24, float bevel = 0.002f) {
  return Lathe(profile, sides, bevel).Along(Axis::Forward);
}

// `radius` is the outer face and `z` the middle. The profile is open on the inside, so `height`
// must reach into what the band goes round: on the canister 0.0695 - 0.004 = 0.0655, just within a
// tank of 0.066.
Shape Hoop(float radius, float z, float width, float height = 0.004f) {
  const float half = width / 2;
  return Barrel({{radius - height, z - half}, {radius, z - half}, {radius, z + half}, {radius - height, z + half}});
}

Shape Bellows(float radius, float from, float to, int ribs) {
  std::vector<Vec2> profile;
  // Valleys and ridges alternate, and the count is odd so that both ends are valleys: 5 ribs take
  // 11 points, each a tenth of the length apart. `ribs` must be at least 1, as it divides.
  for (int i = 0; i <= 2 * ribs; ++i) {
    profile.emplace_back(radius * (i % 2 == 0 ? 0.82f : 1), Lerp(from, to, 0.5f * i / ribs));
  }
  return Barrel(profile, 14, 0.003f);
}

/// A hollow bell from a throat to a mouth, both (radius, z).
Shape Funnel(Vec2 throat, Vec2 mouth) {
  // Less than half the widening at half the length makes the bell flare towards its mouth: between
  // 0.022 and 0.062 the waist is 0.0388.
  const Vec2 waist{Lerp(throat.x, mouth.x, 0.42f), (throat.y + mouth.y) / 2};
  const Vec2 wall{0.003f, 0};
  // Goes up the outside, back down the inside 0.003 closer in, and across to the axis at the
  // waist. That floor closes the bell to a look from the front.
  return Barrel({throat, waist, mouth, mouth - wall, waist - wall, {0, waist.y}});
}

/// A capsule along z, centred on the origin.
Shape Tank(float radius, float length) {
  const float end = length / 2;
  // 90 degrees is on the axis and 0 at full radius. The ends are flattened to 0.6 of the radius
  // and count towards `length`, which must therefore be over 1.2 radii. A tank of 0.066 by 0.25 is
  // straight from -0.0854 to 0.0854.
  const auto shoulder = [&](float angle, float sign) {
    return Vec2(radius * std::cos(angle * DegToRad), sign * (end - radius * 0.6f * (1 - std::sin(angle * DegToRad))));
  };
  std::vector<Vec2> profile;
  // The angles fall here and rise in the next loop, so that the profile runs from the back to the
  // front without turning back.
  for (const float angle : {90, 62, 40, 20, 0}) profile.push_back(shoulder(angle, -1));
  for (const float angle : {0, 20, 40, 62, 90}) profile.push_back(shoulder(angle, 1));
  return Barrel(profile);
}

/// An outline of (z, y), given a width across the gun.
Shape Profile(const std::vector<Vec2>& outline, float width, float bevel) {
  // The plate's outline lies in x and y. The turn lays its x along z, which leaves its thickness
  // across the gun.
  return Plate(outline, width, bevel).Turned(0, -90, 0);
}

void AddGrip(Gun& gun, const Finish& finish) {
  const float y = gun.hand;
  gun.body.Add(finish, Beam({0, y - 0.065f, -0.016f}, {0, y + 0.075f, 0.03f}, {0.034f, 0.048f}, 0.012f));
  const auto guard = Paths::Through({{0, y, 0.02f}, {0, y, 0.065f}, {0, y + 0.03f, 0.085f}, {0, y + 0.07f, 0.085f}}, 3);
  const auto trigger = Paths::Through({{0, y + 0.012f, 0.056f}, {0, y + 0.028f, 0.048f}, {0, y + 0.07f, 0.052f}}, 2);
  gun.body.Add(Iron, Tube(guard, 0.0035f, 5) + Tube(trigger, 0.004f, 5));
}

void AddCarryHandle(Gun& gun, float y, float from, float to, const Finish& wrap) {
  const float top = y + 0.036f;
  // The feet start 0.01 below `y`, which should be the body's top, so that they are sunk in it.
  const auto path = Paths::Through({{0, y - 0.01f, from},
                                    {0, top - 0.008f, from + 0.004f},
                                    {0, top, from + 0.02f},
                                    {0, top, to - 0.02f},
                                    {0, top - 0.008f, to - 0.004f},
                                    {0, y - 0.01f, to}},
                                   3);
  gun.body.Add(Steel, Tube(path, 0.005f));
  // Covers the straight part of the bar, whose bends end 0.02 from each foot; `to - from` must be
  // over 0.044.
  gun.body.Add(wrap, Bellows(0.0105f, from + 0.022f, to - 0.022f, 5).At(0, top, 0));
}

/// A glowing flask in a cage.
void AddFlask(Gun& gun, Vec3 center, float radius, float length, Color light) {
  // Tinted while still centred on the origin, so that the shade goes from 0.6 at the bottom to 1
  // on top.
  const Shape glass =
      Tank(radius, length).Tinted([=](Vec3 at) { return Colors::White.Shaded(0.8f + 0.2f * at.y / radius); });
  // Reaches 0.53 of the length, past the glass, which ends at 0.5. It is mirrored to the back
  // before it is moved, because Paired works about the origin.
  const Shape cap = Barrel({{radius + 0.003f, length * 0.33f},
                            {radius + 0.003f, length * 0.46f},
                            {radius * 0.5f, length * 0.53f},
                            {0, length * 0.53f}},
                           16);
  gun.body.Add(Glowing(light.Shaded(0.85f), 0.55f), glass.At(center));
  gun.body.Add(Steel, (cap.Paired(Axis::Forward) + Hoop(radius + 0.002f, 0, 0.007f)).At(center));

  // A mount without a facing looks back towards the player. Its own -z points that way, so the
  // hose first leaves the back cap and then bends down.
  const Mount outlet{center - Axis::Forward * (length * 0.52f)};
  const auto hose = Paths::Through({{0, 0, 0}, {0, -0.002f, -0.018f}, {0, -0.016f, -0.03f}, {0, -0.04f, -0.03f}}, 3);
  gun.body.Add(Brass, outlet(Disc(0.011f, 0.01f, 6)));
  gun.body.Add(Rubber, outlet(Tube(hose, 0.0065f)));
}

void TinCan(Gun& gun) {
  constexpr Finish Tin{.color = Color::Hex(0xaab3bd), .smoothness = 0.55f, .metallic = 0.7f, .grime = 0.55f};
  constexpr Finish Tape{.color = Color::Hex(0xdcc58a), .smoothness = 0.3f, .grime = 0.4f, .grain = 0.4f};
  constexpr float Radius = 0.06f;

  std::vector<Vec2> can{{0, 0.026f}, {0.03f, 0.026f}, {0.034f, 0.024f}, {0.038f, 0.026f}, {Radius, 0.026f}};
  // Each groove adds three points, so the list must rise in z with at least 0.008 between entries,
  // or the profile would fold back on itself. The wide space after 0.064 is for the painted band,
  // from 0.073 to 0.143.
  for (const float z : {0.04f, 0.052f, 0.064f, 0.15f, 0.162f}) {
    can.insert(can.end(), {{Radius, z - 0.004f}, {Radius - 0.0013f, z}, {Radius, z + 0.004f}});
  }
  can.insert(can.end(), {{Radius, 0.18f}, {0, 0.18f}});
  const Shape seam = Torus(Radius, 0.006f, 24).Along(Axis::Forward);
  gun.body.Add(Tin, Barrel(can).Roughened(0.0012f, 0.035f) + seam.At(0, 0, 0.023f).Row(2, {0, 0, 0.158f}));
  gun.body.Add(Matte(Color::Hex(0xa8452f)), Hoop(Radius + 0.0012f, 0.108f, 0.07f));

  // Tilts the hoop about its own middle and then moves it. The other way round, the turn would
  // swing it off the barrel.
  const auto turn = [](float radius, float z, float tilt) {
    return Hoop(radius, 0, 0.022f).Turned(tilt / 2, tilt, 0).At(0, 0, z);
  };
  // The second winding is 0.001 wider, so that it lies over the first where they cross.
  gun.body.Add(
      Tape, turn(Radius + 0.003f, 0.092f, 9).Tinted(Colors::White.Shaded(0.88f)) + turn(Radius + 0.004f, 0.104f, -11));
  gun.body.Add(Brass, Cylinder(0.005f, 0.03f, 8).At(0, Radius + 0.006f, 0.145f));
  AddDial(gun.body, {{0, Radius + 0.034f, 0.143f}, {-0.35f, 0.3f, -1}}, 0.022f, Brass, {0.62f, 0.86f, 1});

  gun.body.Add(Iron, Mount{{0, 0.012f, 0.026f}}(Disc(0.02f, 0.02f) + Disc(0.007f, 0.027f, 8)));
  // `x` is also the spread: the leads start 0.016 apart, run at twice that round the can's back
  // edge and close up again on top.
  for (const auto& [x, color] : {std::pair{-0.008f, 0xc43a2cU}, {0.008f, 0x2f6fb5U}}) {
    const auto lead = Paths::Through({{x, 0.022f, 0.008f},
                                      {2 * x, 0.05f, -0.004f},
                                      {2 * x, 0.071f, 0.025f},
                                      {x, 0.064f, 0.07f},
                                      {x, 0.06f, 0.105f}});
    gun.body.Add(Plastic(Color::Hex(color)), Tube(lead, 0.0022f, 5));
  }
  AddGrip(gun, Matte(Color::Hex(0xa06c38)));

  gun.nozzle.Add(Tin, Barrel({{0.022f, 0.17f}, {0.022f, 0.235f}}) +
                          Funnel({0.022f, 0.235f}, {0.062f, gun.mouth - 0.002f}) +
                          Torus(0.062f, 0.005f, 24).Along(Axis::Forward).At(0, 0, gun.mouth - 0.0025f));
  gun.nozzle.Add(Tape, turn(0.026f, 0.215f, 8) + turn(0.028f, 0.23f, -9));
}

void ArmyCanister(Gun& gun) {
  constexpr Finish Olive = Paint(Color::Hex(0x5f7238));
  constexpr Finish Sage = Paint(Color::Hex(0xa6b676));
  constexpr Color Light{0.45f, 1, 0.88f};

  // Moved by half its length, so that the tank runs from z = 0 to 0.25.
  gun.body.Add(Olive, Tank(0.066f, 0.25f).At(0, 0, 0.125f));
  for (const float z : {0.055f, 0.195f}) {
    gun.body.Add(Sage, Hoop(0.0695f, z, 0.02f));
    // The stud is first set on top of the band and then copied round the z axis, so At must come
    // before Around.
    gun.body.Add(Steel, Stud(0.0035f).At(0, 0.0695f, z).Around(12, Axis::Forward));
  }
  AddCarryHandle(gun, 0.066f, 0.07f, 0.185f, Matte(Color::Hex(0x6b4a2a)));
  AddDial(gun.body, {{-0.061f, 0.031f, 0.122f}, {-1, 0.55f, -0.3f}}, 0.028f, Iron, Light);

  // Swings out to x = 0.036 to pass beside the carry handle, which stands at x = 0.
  const auto pipe = Paths::Through({{0, 0.02f, 0.005f},
                                    {0.012f, 0.046f, 0.004f},
                                    {0.034f, 0.066f, 0.04f},
                                    {0.036f, 0.066f, 0.12f},
                                    {0.034f, 0.064f, 0.21f},
                                    {0.02f, 0.04f, 0.24f}},
                                   3);
  gun.body.Add(Copper, Tube(pipe, 0.0045f, 6));
  const Mount rear{{0, 0, 0.004f}};
  gun.body.Add(Sage, rear(Bezel(0.047f, 0.012f, 0.012f).At(0, 0, 0.01f)));
  gun.body.Add(Steel, rear(RivetRing(0.041f, 10, 0.003f).At(0, 0, -0.002f)));
  gun.body.Add(Brass, rear(Disc(0.028f, 0.006f) + Disc(0.008f, 0.024f, 8)));
  const Shape wheel = Torus(0.024f, 0.007f) + Tube({{0, 0, 0}, {0.024f, 0, 0}}, 0.0028f, 5).Around(5);
  gun.body.Add(Paint(Color::Hex(0xa83a2a)), wheel.Along(Axis::Forward).At(0, 0, -0.016f));
  AddGrip(gun, Matte(Color::Hex(0x5a3f22)));

  gun.nozzle.Add(Rubber, Bellows(0.034f, 0.24f, 0.315f, 5));
  gun.nozzle.Add(Sage, Hoop(0.036f, 0.318f, 0.014f, 0.01f) + Funnel({0.032f, 0.32f}, {0.072f, gun.mouth - 0.008f}));
  gun.nozzle.Add(Olive, Hoop(0.076f, gun.mouth - 0.007f, 0.014f, 0.008f));
  // The glowing disc has a fixed z, while the funnel's floor lies halfway between 0.32 and `mouth
  // - 0.008`. The disc shows from the front while it is ahead of that floor, so look at it again
  // when the level's tip changes. The later designs have such discs too.
  gun.nozzle.Add(Glowing(Light), Hoop(0.07f, gun.mouth - 0.017f, 0.005f) + Barrel({{0.045f, 0.36f}, {0, 0.362f}}));
}

void SiteVacuum(Gun& gun) {
  constexpr Finish Yellow = Paint(Color::Hex(0xf0bc28));
  constexpr Color Light{1, 0.8f, 0.42f};
  constexpr float Side = 0.058f;

  // The fittings below are placed by hand on the faces of this outline, so they must follow when a
  // corner moves.
  gun.body.Add(Yellow, Profile({{0.02f, -0.075f},
                                {0.24f, -0.075f},
                                {0.275f, -0.04f},
                                {0.275f, 0.03f},
                                {0.245f, 0.055f},
                                {0.025f, 0.055f},
                                {0, 0.03f},
                                {0, -0.055f}},
                               2 * Side, 0.009f));
  for (const float side : {-1.0f, 1.0f}) {
    // `side` flips both the place and the facing, so one set of numbers serves both flanks.
    const auto flank = [&](float y, float z) { return Mount{{side * Side, y, z}, Axis::Right * side}; };
    gun.body.Add(BlackPaint, flank(-0.045f, 0.135f)(Stripes({0.22f, 0.036f}, 4)));
    AddVent(gun.body, flank(0.012f, 0.07f), {0.06f, 0.04f}, 4, Iron);
    gun.body.Add(Iron, flank(0.012f, 0.185f)(Box({0.08f, 0.048f, 0.008f}, 0.003f)));
    // Four lamps 0.017 apart span 0.051, and the shift by half of that centres them. At 0.011
    // thick against the plate's 0.008 they stand 0.0015 out of it.
    gun.body.Add(
        Glowing(Light, 0.7f),
        flank(0.012f, 0.185f)(Box({0.014f, 0.032f, 0.011f}, 0.002f).Row(4, {0.017f, 0, 0}).At(-0.0255f, 0, 0)));
  }
  AddVent(gun.body, {{0, -0.012f, 0}}, {0.066f, 0.05f}, 5, Iron);
  gun.body.Add(Steel, Mount{{0, -0.012f, 0}}(Rivets({0.086f, 0.062f}, 0.004f)) +
                          Mount{{0, 0.055f, 0.135f}, Axis::Up}(Rivets({0.084f, 0.19f}, 0.004f)));
  gun.body.Add(Rubber, Box({0.056f, 0.016f, 0.15f}, 0.005f).At(0, 0.058f, 0.135f));
  // Lies on the sloping corner from (0.025, 0.055) to (0, 0.03) in (z, y): the place is its
  // middle, and a slope of 45 degrees faces as far up as back.
  gun.body.Add(BlackPaint, Mount{{0, 0.0425f, 0.0125f}, {0, 1, -1}}(Stripes({0.094f, 0.02f}, 4)));
  // 0.083 - 0.028 = 0.055, so the flask rests on the body's top.
  AddFlask(gun, {0, 0.083f, 0.135f}, 0.028f, 0.15f, Light);
  AddGrip(gun, Rubber);

  // The funnel and its lip need the same scale, or they would part. z keeps its size, so the lip
  // still ends at the mouth.
  const Vec3 wide{1.15f, 0.9f, 1};
  gun.nozzle.Add(Steel, Bellows(0.042f, 0.268f, 0.33f, 4));
  gun.nozzle.Add(Yellow, Funnel({0.038f, 0.325f}, {0.085f, gun.mouth - 0.016f}).Scaled(wide));
  gun.nozzle.Add(Rubber, Hoop(0.091f, gun.mouth - 0.011f, 0.022f, 0.012f).Scaled(wide));
}

void TwinTurbine(Gun& gun) {
  constexpr Finish Orange = Paint(Color::Hex(0xe8741e));
  constexpr Finish Peach = Paint(Color::Hex(0xffb068));
  constexpr Color Light{0.68f, 1, 0.35f};
  constexpr float Side = 0.068f;

  // The two boxes leave a gap from z = 0.26 to 0.267. The rubber one, 0.004 smaller on each side,
  // fills it from within and shows as a sunk joint.
  gun.body.Add(Orange, Box({2 * Side, 0.145f, 0.25f}, 0.026f, 0.04f).At(0, 0.005f, 0.135f) +
                           Box({2 * Side, 0.145f, 0.066f}, 0.024f).At(0, 0.005f, 0.3f));
  gun.body.Add(Rubber, Box({0.128f, 0.137f, 0.06f}, 0.022f).At(0, 0.005f, 0.263f));
  const Shape blade =
      Tube(Paths::Through({{0, 0, -0.004f}, {0.006f, 0.018f, -0.004f}, {0.022f, 0.03f, -0.004f}}, 2), 0.004f, 5);
  // The fans are built round the mount's own axis, so the same shapes serve both flanks and the
  // back.
  for (const Mount& fan :
       {Mount{{-Side, 0.008f, 0.165f}, Left}, Mount{{Side, 0.008f, 0.165f}, Axis::Right}, Mount{{0, 0.008f, 0.01f}}}) {
    gun.body.Add(Peach, fan(Bezel(0.047f, 0.009f, 0.01f)));
    gun.body.Add(Glowing(Light.Shaded(0.8f), 0.7f), fan(Disc(0.04f, 0.002f)));
    gun.body.Add(Iron, fan(blade.Around(7, Axis::Forward) + Disc(0.011f, 0.011f, 10)));
  }
  AddVent(gun.body, {{-Side, 0.01f, 0.07f}, Left}, {0.045f, 0.06f}, 5, Iron);
  // Tilted and moved before it is paired, so that the mirrored fin leans the opposite way.
  gun.body.Add(Peach, Profile({{0.04f, 0}, {0.115f, 0}, {0.055f, 0.042f}, {0.03f, 0.045f}}, 0.008f, 0.002f)
                          .Turned(0, 0, -18)
                          .At(0.036f, 0.072f, 0)
                          .Paired());
  AddFlask(gun, {0, 0.094f, 0.18f}, 0.028f, 0.13f, Light);
  AddGrip(gun, Rubber);

  // One bore above the line of the tip and one below. The bells' radius is 0.047, 0.001 more than
  // the offset, so they just meet in the middle.
  for (const float y : {-0.046f, 0.046f}) {
    const Vec3 bore{0, y, 0};
    gun.nozzle.Add(Steel, Barrel({{0.023f, 0.32f}, {0.023f, 0.47f}}, 14).At(bore));
    gun.nozzle.Add(Peach, Hoop(0.028f, 0.385f, 0.018f, 0.006f).Row(2, {0, 0, 0.06f}).At(bore));
    gun.nozzle.Add(Iron, Funnel({0.024f, 0.465f}, {0.047f, gun.mouth}).At(bore));
    gun.nozzle.Add(Glowing(Light),
                   (Hoop(0.044f, gun.mouth - 0.014f, 0.006f) + Barrel({{0.03f, 0.506f}, {0, 0.508f}})).At(bore));
  }
  // Joins the bores: their near sides are at y = -0.023 and 0.023, and this reaches 0.03 each way.
  gun.nozzle.Add(Iron, Box({0.016f, 0.06f, 0.05f}, 0.003f).At(0, 0, 0.415f));
}

void Furnace(Gun& gun) {
  constexpr Finish Armour = Paint(Color::Hex(0x867773));
  constexpr Finish Pale = Paint(Color::Hex(0xb8aca8));
  constexpr Finish WhiteHot = Glowing({1, 0.88f, 0.66f});
  constexpr float Side = 0.074f;
  // The middle of the slope from (0.005, 0.035) to (0.045, 0.07) in (z, y), facing square off it:
  // an edge that runs 0.04 along z and 0.035 up has the normal (0, 0.04, -0.035). It must follow
  // the outline below.
  const Mount shoulder{{0, 0.0525f, 0.025f}, {0, 0.04f, -0.035f}};

  gun.body.Add(Armour, Profile({{0.035f, -0.085f},
                                {0.29f, -0.085f},
                                {0.33f, -0.05f},
                                {0.33f, 0.04f},
                                {0.3f, 0.07f},
                                {0.045f, 0.07f},
                                {0.005f, 0.035f},
                                {0.005f, -0.055f}},
                               2 * Side, 0.008f));
  for (const float side : {-1.0f, 1.0f}) {
    // `out` is the distance from the flank. The pale plate is 0.012 thick and half sunk, so 0.006
    // puts rivets and vents on its front.
    const auto flank = [&](float out) { return Mount{{side * (Side + out), -0.003f, 0.17f}, Axis::Right * side}; };
    gun.body.Add(Pale, flank(0)(Box({0.23f, 0.11f, 0.012f}, 0.004f)));
    gun.body.Add(Iron, flank(0.006f)(Rivets({0.2f, 0.084f}, 0.006f)));
    AddVent(gun.body, flank(0.006f), {0.15f, 0.066f}, 3, WhiteHot);
  }
  AddVent(gun.body, {{0, -0.008f, 0.005f}}, {0.085f, 0.055f}, 4, WhiteHot);
  gun.body.Add(Steel, Mount{{0, -0.008f, 0.005f}}(Rivets({0.114f, 0.06f}, 0.0055f)) +
                          Mount{{0, 0.074f, 0.212f}, Axis::Up}(Rivets({0.085f, 0.14f}, 0.0055f)));
  // Hollow at the top: the profile turns in at 0.07 and goes down inside to 0.05, where it stays
  // open. The glowing plug at 0.056 closes it.
  const Shape stack = Lathe({{0.02f, 0},
                             {0.02f, 0.022f},
                             {0.015f, 0.026f},
                             {0.015f, 0.056f},
                             {0.018f, 0.06f},
                             {0.018f, 0.07f},
                             {0.012f, 0.07f},
                             {0.012f, 0.05f}},
                            14);
  // The pipes and their glow both go through this, so that they stay together. Pairing comes last,
  // which makes the second pipe lean the opposite way.
  const auto stacks = [](const Shape& shape) { return shape.Turned(-32, 0, -8).At(0.036f, 0.054f, 0.085f).Paired(); };
  gun.body.Add(Steel, stacks(stack));
  gun.body.Add(Glowing({1, 0.6f, 0.25f}), stacks(Cylinder(0.012f, 0.004f, 10).At(0, 0.056f, 0)));
  gun.body.Add(Paint(Color::Hex(0xe8b420)), shoulder(Box({0.12f, 0.03f, 0.001f}, 0)));
  gun.body.Add(BlackPaint, shoulder(Stripes({0.12f, 0.03f}, 4).At(0, 0, -0.0003f)));
  gun.body.Add(Pale, Box({0.11f, 0.008f, 0.17f}, 0.003f).At(0, 0.07f, 0.212f));
  AddCarryHandle(gun, 0.074f, 0.15f, 0.28f, Rubber);
  AddGrip(gun, Rubber);

  gun.nozzle.Add(Iron, Barrel({{0.06f, 0.32f}, {0.06f, 0.49f}}));
  gun.nozzle.Add(WhiteHot, Tube({{0, 0.059f, 0.37f}, {0, 0.059f, 0.46f}}, 0.005f, 6).Around(10, Axis::Forward));
  gun.nozzle.Add(Pale, Hoop(0.069f, 0.345f, 0.026f, 0.01f).Row(2, {0, 0, 0.138f}));
  gun.nozzle.Add(Armour, Funnel({0.062f, 0.49f}, {0.108f, gun.mouth - 0.016f}));
  gun.nozzle.Add(Iron, Hoop(0.114f, gun.mouth - 0.012f, 0.024f, 0.014f));
  gun.nozzle.Add(Steel, Stud(0.006f).At(0, 0.114f, gun.mouth - 0.012f).Around(14, Axis::Forward));
  gun.nozzle.Add(WhiteHot, Barrel({{0.076f, 0.54f}, {0, 0.544f}}));
}

void VioletCannon(Gun& gun) {
  constexpr Finish Violet{
      .color = Color::Hex(0x6840ac), .smoothness = 0.72f, .metallic = 0.3f, .chips = 0.3f, .grime = 0.15f};
  constexpr Finish Lilac = Metal(Color::Hex(0xd2bcf5));
  constexpr Finish Night = Plastic(Color::Hex(0x271a48));
  constexpr Color Light{0.8f, 0.55f, 1};
  // The tank's middle, 0.03 above the barrel's line. The tank, its hoops and its ribs are modelled
  // about the origin and moved here last, while the nozzle stays on the line through the tip.
  const Vec3 core{0, 0.03f, 0.165f};

  gun.body.Add(Violet, Tank(0.098f, 0.3f).At(core));
  // The tank is straight out to 0.15 - 0.6 * 0.098 = 0.0912 from its middle, so hoops that end at
  // 0.09 still lie flat on it.
  gun.body.Add(Night, Hoop(0.1f, -0.082f, 0.016f).Paired(Axis::Forward).At(core));
  gun.body.Add(Glowing(Light), Hoop(0.101f, -0.082f, 0.004f).Paired(Axis::Forward).At(core));
  const Shape star = Plate(
      {{1, 0}, {0.22f, 0.22f}, {0, 1}, {-0.22f, 0.22f}, {-1, 0}, {-0.22f, -0.22f}, {0, -1}, {0.22f, -0.22f}}, 0.1f, 0);
  for (const Vec3& facing : {Normalized(Vec3(-1, 0.35f, 0)), Normalized(Vec3(1, 0.35f, 0)), -Axis::Forward}) {
    // Multiplied component by component: the side ports are 0.084 from the middle and the back one
    // 0.138. Both are less than the tank's own 0.098 and 0.15, which sinks the ports into it.
    const Mount port{core + facing * Vec3(0.084f, 0.084f, 0.138f), facing};
    gun.body.Add(Lilac, port(Bezel(0.05f, 0.01f, 0.022f) + RivetRing(0.045f, 8, 0.003f).At(0, 0, -0.022f)));
    gun.body.Add(Glowing(Light.Shaded(0.75f), 0.7f), port(Disc(0.041f, 0.016f)));
    gun.body.Add(Glowing(Colors::White), port(star.Scaled(0.034f).At(0, 0, -0.016f)));
  }
  const Shape crest = Profile({{0, 0}, {0.075f, 0}, {-0.012f, 0.048f}}, 0.012f, 0.003f);
  gun.body.Add(Lilac, crest.Row(3, {0, 0, 0.055f}).At(0, 0.122f, 0.085f));
  // Follows the tank's rounded back: at z = -0.142 it is 0.048 from the axis, where the tank's
  // radius is about 0.049.
  const auto rib =
      Paths::Through({{0, 0.048f, -0.142f}, {0, 0.076f, -0.129f}, {0, 0.093f, -0.11f}, {0, 0.098f, -0.088f}}, 2);
  // Around must come before At, because the ribs circle the tank's axis and not the z axis.
  gun.body.Add(Lilac, Tube(rib, 0.006f, 6).Around(8, Axis::Forward).At(core));
  // Eight ribs are 45 degrees apart, so 22.5 puts the glowing ones midway between the others.
  gun.body.Add(Glowing(Light), Tube(rib, 0.0025f, 4).Turned(0, 0, 22.5f).Around(8, Axis::Forward).At(core));
  AddGrip(gun, Night);

  gun.nozzle.Add(Night, Barrel({{0.055f, 0.28f}, {0.055f, 0.49f}}));
  gun.nozzle.Add(Glowing(Light), Torus(0.074f, 0.018f, 24).Along(Axis::Forward).At(0, 0, 0.36f).Row(3, {0, 0, 0.046f}));
  // Turned by half of the 60 degrees between copies, so that the struts stand between the claws
  // below.
  gun.nozzle.Add(Lilac, Tube({{0, 0.05f, 0.29f}, {0, 0.084f, 0.33f}, {0, 0.086f, 0.35f}, {0, 0.086f, 0.53f}}, 0.005f, 6)
                            .Turned(0, 0, 30)
                            .Around(6, Axis::Forward));
  gun.nozzle.Add(Violet, Funnel({0.058f, 0.475f}, {0.122f, gun.mouth - 0.022f}));
  gun.nozzle.Add(Glowing(Light),
                 Hoop(0.125f, gun.mouth - 0.022f, 0.008f, 0.008f) + Barrel({{0.082f, 0.517f}, {0, 0.52f}}));
  // Its z runs from -0.085 to -0.003 behind the mouth, so the claws do not reach past the tip.
  const Shape claw = Profile({{-0.085f, 0.07f}, {-0.02f, 0.115f}, {-0.003f, 0.16f}, {-0.055f, 0.135f}}, 0.016f, 0.003f);
  gun.nozzle.Add(Lilac, claw.At(0, 0, gun.mouth).Around(6, Axis::Forward));
}

}  // namespace

ModelPtr MakeVacuumGun(int level) {
  // In order of level: the same index picks the tip from LevelTips, so the two must be kept in
  // step. `level` must be from 0 to 5.
  constexpr std::array Designs{TinCan, ArmyCanister, SiteVacuum, TwinTurbine, Furnace, VioletCannon};
  const Vec3& tip = VacuumGun::LevelTips[level];
  // In the finished gun the hand is at y = 0 and the tip at tip.y. The designs put the tip on y =
  // 0 instead, so their hand is at -tip.y.
  Gun gun{.mouth = tip.z, .hand = -tip.y};
  Designs[level](gun);

  std::vector<ModelPart> halves{gun.body.Bake("Body"), gun.nozzle.Bake("Nozzle")};
  // Undoes that shift, which brings the hand back to 0. The parts are moved and not their
  // vertices, so each part's origin stays on the barrel's line.
  for (ModelPart& half : halves) half.position.y = tip.y;
  return ModelOf({.name = "Vacuum"}, std::move(halves));
}
