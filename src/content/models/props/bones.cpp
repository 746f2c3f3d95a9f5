/*
 * Builds the bones of a skeleton from swept tubes, turned profiles and balls; the skull is
 * modelled in clay and then skinned. Chest and pelvis are made as a right half, mirrored, and then
 * given the bone on the midline. Skull, chest, pelvis, hand and foot come in a frame of their own
 * for the caller to place, while the limb bones and the spine take points in the caller's space.
 * The offsets in the header join the two kinds, so moving a shape here means moving its offset
 * too.
 */
#include "content/models/props/bones.h"

#include <array>

#include "content/models/kit/clay.h"
#include "content/models/kit/shapes.h"

namespace {

constexpr Color Hollow{0.1f, 0.08f, 0.06f};
constexpr Color Stained{0.8f, 0.74f, 0.64f};
constexpr Color Gristle{0.62f, 0.54f, 0.44f};

Shape Knob(Vec3 at, float radius) { return Shapes::Ball(radius, 6).At(at); }

/// An arch of teeth at that height, but for the one that is lost.
Shape Teeth(float y, int lost) {
  constexpr int Count = 10;
  Shape teeth;
  for (int i = 0; i < Count; ++i) {
    if (i == lost) continue;
    // Centres the arch on the middle of the row: ten teeth run from -4.5 to 4.5 steps of 0.31,
    // about 80 degrees to either side of the front.
    const float angle = (i - (Count - 1) / 2.0f) * 0.31f;
    teeth += Shapes::Tube({{0, -0.006f, 0}, {0, 0.006f, 0}}, 0.0046f, 4)
                 .At(0.025f * std::sin(angle), y, 0.054f + 0.03f * std::cos(angle));
  }
  return teeth;
}

Shape MakeSkull() {
  Clay clay;
  clay.Add({{0, 0.012f, -0.022f}, {0, 0.018f, 0.02f}, 0.068f, 0.062f}, 0)
      .Add({{-0.034f, 0.008f, 0.064f}, {0.034f, 0.008f, 0.064f}, 0.016f, 0.016f}, 0.02f)
      .Add({{0, -0.02f, 0.046f}, {0, -0.052f, 0.06f}, 0.038f, 0.025f}, 0.015f);
  // The sign scales x alone, so both halves of the face share their heights and depths.
  for (const float x : {-1.0f, 1.0f}) {
    clay.Carve(Capsule::Ball({x * 0.096f, -0.008f, 0.034f}, 0.04f), 0.02f, Stained)
        .Add({{x * 0.045f, -0.032f, 0.06f}, {x * 0.057f, -0.03f, 0}, 0.014f, 0.007f}, 0.012f)
        .Add({{x * 0.046f, 0.004f, 0.06f}, {x * 0.05f, -0.028f, 0.06f}, 0.009f, 0.009f}, 0.008f)
        .Carve({{x * 0.029f, -0.012f, 0.078f}, {x * 0.025f, -0.011f, 0.052f}, 0.019f, 0.017f}, 0.008f, Hollow);
  }
  clay.Carve({{0, -0.029f, 0.084f}, {0, -0.045f, 0.079f}, 0.006f, 0.012f}, 0.004f, Hollow);
  // The teeth here are centred at -0.073 and the jaw's at -0.087. Each is 0.012 tall, which leaves
  // 2 mm between the rows when the mouth is shut.
  return clay.Skin(0.0085f) + Teeth(-0.073f, 2);
}

// Rib 0 is the highest. `count` must be at least 2, because the share of the way down divides by
// `count - 1`.
Shape Rib(int index, int count) {
  constexpr int Steps = 8;
  const float down = static_cast<float>(index) / (count - 1);
  // The sine makes the cage narrow at the top (0.41), widest about two thirds of the way down, and
  // a little narrower at the bottom (0.89).
  const float girth = std::sin(Lerp(0.42f, 2.05f, std::pow(down, 0.8f)));
  // The lowest ribs stop short of the breastbone.
  const float sweep = Lerp(3.02f, 2.2f, InverseLerp(0.6f, 1, down));
  std::vector<Vec3> path;
  for (int i = 0; i <= Steps; ++i) {
    // The angle starts at 0 on the spine, where x is 0, and swings out to the side and round to
    // the front.
    const float angle = sweep * i / Steps;
    const float round = (1 - std::cos(angle)) / 2;
    const float sag = 0.03f * round + 0.018f * std::sin(angle) * down;
    const float z = 0.15f * girth * round - 0.025f * std::sin(angle) * (1 - round) - 0.012f * down;
    // The height is divided by 1.5 because the finished tube is stretched by that much. The rib
    // thus gets a tall section, 0.0078 by 0.0052 in half-widths, yet its path stays where it was
    // worked out.
    path.emplace_back(0.118f * girth * std::sin(angle), (-0.015f - 0.205f * down - sag) / 1.5f, z);
  }
  return Shapes::Tube(path, 0.0052f, 4).Scaled({1, 1.5f, 1});
}

/// A finger or a toe, thicker at each of its joints.
Shape Digit(const std::vector<Vec3>& joints, float radius) {
  // The sine is zero at even shares of the way along, and there the digit is thickest. With four
  // joints that is at 0, 1/3, 2/3 and 1, so joints should be spaced about evenly. `joints` must
  // not be empty, as its unsigned size would wrap around.
  const float halfTurns = Pi * static_cast<float>(joints.size() - 1);
  const auto radiusAt = [=](float t) {
    return radius * (1 - 0.35f * t) * (1 - 0.4f * std::abs(std::sin(t * halfTurns)));
  };
  return Shapes::Tube(Paths::Through(joints, 2), radiusAt, 3);
}

}  // namespace

const Shape& Bones::Skull() {
  // Made on the first call and kept for as long as the program runs, so every caller shares one
  // shape.
  static const Shape Made = MakeSkull();
  return Made;
}

Shape Bones::Jaw() {
  // These heights are stretched by 1.6 below, unlike the ribs', which are divided first. The ends
  // at -0.024 come out at -0.038, beside `JawHinge`, and the chin at -0.064 comes out at -0.102.
  const std::vector<Vec3> line = Paths::Through({{0.049f, -0.024f, 0.004f},
                                                 {0.044f, -0.052f, 0.016f},
                                                 {0.028f, -0.062f, 0.058f},
                                                 {0, -0.064f, 0.078f},
                                                 {-0.028f, -0.062f, 0.058f},
                                                 {-0.044f, -0.052f, 0.016f},
                                                 {-0.049f, -0.024f, 0.004f}},
                                                2);
  return Shapes::Tube(line, 0.008f, 6).Scaled({1, 1.6f, 1}) + Teeth(-0.087f, 6);
}

Shape Bones::Chest() {
  constexpr int RibCount = 8;
  Shape side;
  for (int i = 0; i < RibCount; ++i) side += Rib(i, RibCount);
  side += Shapes::Tube(
      Paths::Through({{0.01f, -0.035f, 0.07f}, {0.07f, -0.016f, 0.06f}, Shoulder + Axis::Up * 0.018f}, 2), 0.007f, 5);
  side += Shapes::Plate({{-0.045f, 0.04f}, {-0.03f, -0.07f}, {0.055f, 0.045f}}, 0.008f, 0.003f)
              .Turned(0, -24, 0)
              .At(0.09f, -0.075f, -0.008f);
  // Lies on the midline, so it is added after the mirroring, which would double it. Its path has x
  // = 0 throughout, so scaling x flattens the tube into a strap without moving it.
  const Shape breastbone =
      Shapes::Tube(Paths::Through({{0, -0.035f, 0.066f}, {0, -0.1f, 0.125f}, {0, -0.185f, 0.142f}}, 2), 0.006f, 6);
  return side.Paired() + breastbone.Scaled({2.6f, 1, 1});
}

Shape Bones::Pelvis() {
  // A flattened ball bent into a bowl: the push forward grows with the square of x, from nothing
  // in the middle to about 0.024 m at the rim, where x is 0.058.
  const Shape wing = Shapes::Ball(1, 10).Scaled({0.058f, 0.05f, 0.009f}).Warped([](Vec3 p) {
    return p + Axis::Forward * (7 * p.x * p.x);
  });
  Shape side = wing.Turned(-18, -52, 0).At(0.08f, 0.058f, -0.025f);
  // A loop from the hip to the front and back. It comes within 0.006 m of the midline, less than
  // its own radius of 0.011, so the mirrored halves meet.
  side += Shapes::Tube(Paths::Through({{0.07f, 0.03f, -0.01f},
                                       {0.05f, -0.002f, 0.03f},
                                       {0.006f, -0.02f, 0.045f},
                                       {0.045f, -0.052f, 0},
                                       {0.07f, 0.02f, -0.02f}},
                                      2),
                       0.011f, 5);
  const auto tapered = [](float t) { return Lerp(0.017f, 0.004f, t); };
  const Shape sacrum = Shapes::Tube({Sacrum, {0, 0.02f, -0.062f}, {0, -0.03f, -0.05f}}, tapered, 6);
  return (side.Paired() + sacrum.Scaled({2.4f, 1, 1})).Tinted(Stained);
}

Shape Bones::Spine(const std::vector<Vec3>& path, Vec3 front) {
  const auto spurRadius = [](float t) { return Lerp(0.007f, 0.003f, t); };
  // Modelled upright, with its spur towards -z. The turn in the loop below relies on both.
  const Shape vertebra = Shapes::Tube({{0, -0.009f, 0}, {0, 0.009f, 0}}, 0.018f, 6) +
                         Shapes::Tube({{0, 0, -0.01f}, {0, -0.01f, -0.036f}}, spurRadius, 3) +
                         Shapes::Tube({{-0.028f, 0, -0.012f}, {0.028f, 0, -0.012f}}, 0.005f, 3);
  Shape spine = Shapes::Tube(path, 0.01f, 4).Tinted(Gristle);
  // The last point gets no vertebra, since it has no next point to face; it gives the one before
  // it a direction. Neighbouring points must differ.
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    // The quarter turn comes first and lays the vertebra's y axis along z, with the spur pointing
    // up. The look rotation then takes z along the path and up to the side away from `front`.
    const Quat upright = LookRotation(path[i + 1] - path[i], -front) * Euler(90, 0, 0);
    spine += vertebra.Scaled(Lerp(1.15f, 0.75f, static_cast<float>(i) / path.size())).Turned(upright).At(path[i]);
  }
  return spine;
}

Shape Bones::Long(Vec3 from, Vec3 to, float radius) {
  const float length = Distance(from, to);
  // Built up the y axis and turned into place at the end. The profile's heights rise in order only
  // while `length` is over five radii. It stops short of the axis at both ends, which the knobs
  // fill.
  const Shape shaft = Shapes::Lathe({{radius * 1.5f, radius},
                                     {radius, length * 0.2f},
                                     {radius * 0.85f, length * 0.5f},
                                     {radius, length * 0.8f},
                                     {radius * 1.6f, length - radius}},
                                    6);
  // One knob at `from` and two side by side at `to`, so the order of the arguments matters: pass
  // the shoulder or the hip first.
  const Shape ends = Knob({0, radius * 0.8f, 0}, radius * 1.75f) +
                     Knob({radius * 0.75f, length - radius * 1.2f, 0}, radius * 1.45f).Paired();
  return (shaft + ends.Tinted(Stained)).Along(to - from).At(from);
}

Shape Bones::Twinned(Vec3 from, Vec3 to, float radius) {
  // One radius sideways, square to the limb. The thick bone ends 0.6 of it to one side, while the
  // thin one bows out to 2.2 of it on the other.
  const Vec3 aside = LookRotation(to - from) * Axis::Right * radius;
  return Long(from, to - aside * 0.6f, radius) + Shapes::Tube({from + aside * 1.2f, Lerp(from, to, 0.3f) + aside * 2.2f,
                                                               Lerp(from, to, 0.7f) + aside * 2.0f, to + aside * 1.3f},
                                                              radius * 0.6f, 5);
}

Shape Bones::Hand(float curl) {
  constexpr std::array Lengths{0.95f, 1.0f, 0.94f, 0.8f};
  Shape hand = Knob({}, 0.02f).Scaled({1.1f, 0.55f, 0.9f}).At(0, 0, 0.012f).Tinted(Stained);
  for (int finger = 0; finger < 4; ++finger) {
    std::vector<Vec3> joints{{(finger - 1.5f) * 0.009f, 0, 0.02f}};
    float drop = 0;
    for (const float bone : {0.058f, 0.038f, 0.034f}) {
      joints.push_back(joints.back() + Euler(drop, (finger - 1.5f) * 9, 0) * Axis::Forward * (bone * Lengths[finger]));
      // Added after the bone is placed, so the first one stays level: a curl of 50 gives bones at
      // 0, 25 and 50 degrees. The thumb has fixed joints and ignores the curl.
      drop += curl / 2;
    }
    hand += Digit(joints, 0.0075f);
  }
  return hand + Digit({{-0.016f, 0, 0.015f}, {-0.042f, -0.006f, 0.045f}, {-0.052f, -0.012f, 0.082f}}, 0.008f);
}

Shape Bones::Foot() {
  Shape foot = (Knob({0, -0.032f, -0.02f}, 0.02f) + Knob({0, -0.018f, 0.016f}, 0.025f)).Tinted(Stained);
  // Toe 0 is the big one, on the inner side at -x: the thickest, and the longest at 0.145 against
  // 0.117 for the last.
  for (int toe = 0; toe < 5; ++toe) {
    const float x = (toe - 2) * 0.014f;
    const float reach = 0.145f - toe * 0.007f;
    foot += Digit({{x * 0.5f, -0.016f, 0.025f}, {x, -0.04f, reach - 0.04f}, {x * 1.1f, -0.045f, reach}},
                  toe == 0 ? 0.012f : 0.009f);
  }
  return foot;
}
