/*
 * Sculpts a forearm with a closed fist, wound in cloth and with a rolled sleeve. A table of joints
 * and radii gives the digits as capsules, which are blended with the palm into one clay and then
 * skinned. The cloth is not blended in: each turn is a sheet whose points are found by measuring
 * the distance to a clay of palm and forearm. Forearm, sleeve and nail are plain shapes set to
 * meet the rest. Everything is made as a right arm and mirrored at the very end.
 */
#include "content/models/arm_anatomy.h"

#include "content/models/kit/assembly.h"
#include "content/models/kit/clay.h"
#include "content/models/kit/shapes.h"

using ArmAnatomy::Digit;
using ArmAnatomy::Digits;
using ArmAnatomy::ForearmLength;

namespace {

constexpr Finish Skin{.color = Color::Hex(0xd8a483), .smoothness = 0.33f, .grime = 0.22f, .grain = 0.14f};
constexpr Finish Nail{.color = Color::Hex(0xe6bba4), .smoothness = 0.55f, .grime = 0.25f};
constexpr Finish Bandage{.color = Color::Hex(0xf7e9cc), .smoothness = 0.05f, .grime = 0.32f, .grain = 0.7f};
constexpr Finish Overalls = Finishes::Matte(Color::Hex(0xc0703c));
/// Over the joints, where the skin is rubbed raw.
constexpr Color Flushed{1.02f, 0.92f, 0.88f};

constexpr float SkinGrid = 0.006f;
constexpr float CuffAt = -0.15f;

/// One turn of the cloth.
struct Turn {
  Vec3 center;
  /// Euler angles from lying square to the arm.
  Vec3 tilt;
  float width;
};

/// In the order that they were wound, so each lies over those before it.
const std::array<Turn, 7> Turns{{{{0, 0, -0.03f}, {-3, -5, 0}, 0.028f},
                                 {{0, -0.004f, 0.008f}, {0, -6, 0}, 0.03f},
                                 {{0, -0.004f, 0.05f}, {0, 12, 0}, 0.028f},
                                 {{0, -0.004f, 0.026f}, {0, -20, 0}, 0.026f},
                                 {{0, -0.004f, 0.064f}, {0, 6, 0}, 0.019f},
                                 {{0, -0.004f, 0.033f}, {0, 32, 0}, 0.022f},
                                 {{0, 0, -0.011f}, {2, 5, 0}, 0.026f}}};

// Lays a curled finger out from its knuckle: down, back towards the wrist, then up into the palm.
// For the index, with a size of 1, y runs 0.011, -0.032, -0.04, -0.02 and z runs 0.1, 0.112,
// 0.083, 0.079. `size` scales lengths and radii alike, but not the knuckle's place.
Digit Finger(std::array<const char*, 3> bones, Vec3 knuckle, float size, float splay) {
  const Vec3 middle = knuckle + Vec3(splay, -0.043f, 0.012f) * size;
  const Vec3 last = middle + Vec3(0, -0.008f, -0.029f) * size;
  return {bones,
          {knuckle, middle, last, last + Vec3(0, 0.02f, -0.004f) * size},
          {0.0168f * size, 0.0155f * size, 0.0135f * size, 0.012f * size}};
}

/// The wrist and the body of the hand: what the cloth is wound round.
Clay Palm() {
  // Both the skin and the cloth start from this clay, so a change here moves them together.
  Clay palm;
  // Two capsules side by side make the wrist wider than it is thick: 0.037 to either side against
  // 0.026 up and down.
  for (const float x : {-0.011f, 0.011f})
    palm.Add({{x, -0.002f, -0.004f}, {x, -0.002f, 0.015f}, 0.026f, 0.026f}, 0.008f);
  // Entry 0 is the thumb, which has its own shape. Each ridge starts at 0.45 of its knuckle's x,
  // so the four fan out from the wrist.
  for (int i = 1; i < 5; ++i) {
    const Vec3 knuckle = Digits()[i].joints[0];
    palm.Add({{knuckle.x * 0.45f, 0.003f, 0.022f}, knuckle - Vec3(0, 0.003f, 0.012f), 0.019f, 0.0145f}, 0.008f);
  }
  // The pads of the palm, first below the little finger and then at the thumb's side.
  palm.Add({{0.02f, -0.014f, 0.024f}, {0.035f, -0.018f, 0.06f}, 0.02f, 0.019f}, 0.01f);
  palm.Add({{-0.016f, -0.012f, 0.024f}, {-0.025f, -0.012f, 0.07f}, 0.025f, 0.021f}, 0.01f);
  return palm;
}

void AddThumb(Clay& hand) {
  const Digit& thumb = Digits()[0];
  hand.Add(thumb.Phalanx(0), 0.008f).Add(thumb.Phalanx(1), 0.003f).Add(thumb.Phalanx(2), 0.002f);
  // The ball is smaller than the joint but pushed outwards, so that a flushed patch shows. At
  // joint 1 it reaches 0.0146 + 0.0051 = 0.0197, past the joint's own 0.017.
  for (const int joint : {1, 2}) {
    hand.Add(Capsule::Ball(thumb.joints[joint] + Vec3(-0.005f, 0, 0.001f), thumb.radii[joint] * 0.86f), 0.003f,
             Flushed);
  }
}

void AddFinger(Clay& hand, const Digit& finger) {
  for (int i = 0; i < 3; ++i) hand.Add(finger.Phalanx(i), 0.0025f);
  const Vec3 knuckle = finger.joints[0] + Vec3(0, 0.009f, -0.002f);
  // Nearer the middle than the knuckle is, so that the tendons draw together towards the wrist.
  const Vec3 tendon{knuckle.x * 0.8f, knuckle.y + 0.001f, 0.066f};
  hand.Add({tendon, knuckle, 0.003f, 0.008f}, 0.004f);
  hand.Add(Capsule::Ball(knuckle, finger.radii[0] * 0.66f), 0.003f, Flushed);
  hand.Add(Capsule::Ball(finger.joints[1] + Vec3(0, -0.002f, 0.002f), finger.radii[1] * 0.9f), 0.002f, Flushed);
}

Shape Hand() {
  Clay hand = Palm();
  for (int i = 1; i < 5; ++i) AddFinger(hand, Digits()[i]);
  // Fills the gaps between neighbouring knuckles. Only three pairs exist, hence the shorter loop,
  // and the bridges are sunk so that the knuckles still stand out.
  for (int i = 1; i < 4; ++i) {
    const Vec3 sunk{0, -0.002f, -0.004f};
    hand.Add({Digits()[i].joints[0] + sunk, Digits()[i + 1].joints[0] + sunk, 0.014f, 0.013f}, 0.004f);
  }
  AddThumb(hand);
  return hand.Skin(SkinGrid);
}

Shape ThumbNail() {
  const Digit& thumb = Digits()[0];
  const Vec3 along = Normalized(thumb.joints[3] - thumb.joints[2]);
  const Quat frame = LookRotation(along, {-0.6f, -0.5f, 0.6f});
  const Shape nail = Shapes::Ball(1, 10).Scaled({0.0085f, 0.004f, 0.0105f});
  // The order matters: the nail is first lifted off the thumb's axis, then turned with it, then
  // carried to the tip. Its middle lies 0.002 under the skin and its half height is 0.004, so
  // 0.002 of it shows.
  return nail.At(0, thumb.radii[3] - 0.002f, -0.003f).Turned(frame).At(thumb.joints[3]);
}

/// Turns a profile of (radius, z) into a limb, a little wider than it is thick.
Shape Limb(const std::vector<Vec2>& profile) {
  return Shapes::Lathe(profile, 20, 0.004f).Along(Axis::Forward).Scaled({1.15f, 0.88f, 1});
}

Shape Forearm() {
  // Both ends are hidden. The first ring is 0.01 behind the cuff, within the sleeve, and the last
  // at -0.025 lies inside the reach of the wrist's clay, which goes back to -0.03.
  return Limb({{0.046f, CuffAt - 0.01f},
               {0.044f, -0.12f},
               {0.04f, -0.09f},
               {0.036f, -0.068f},
               {0.033f, -0.05f},
               {0.031f, -0.038f},
               {0.029f, -0.025f}});
}

/// Rolled up, with folds that run its length so that they survive being stretched.
Shape Sleeve() {
  // Starting at a radius of 0 closes the sleeve at the elbow.
  std::vector<Vec2> profile{{0, -ForearmLength}};
  for (int i = 0; i <= 8; ++i)
    profile.emplace_back(0.054f - 0.0005f * i, Lerp(-ForearmLength, CuffAt - 0.02f, i / 8.0f));
  // Noise that changes more than three times as fast across the arm as along it, which draws it
  // out into long folds. The tint and the warp share it, so that the parts that bulge are also the
  // lighter ones.
  const auto fold = [](Vec3 at) { return Mottle({at.x * 55 + at.z * 14, at.y * 55, at.z * 16}); };
  const Shape cloth =
      Limb(profile).Tinted([&](Vec3 at) { return Colors::White.Shaded(0.8f + 0.26f * fold(at)); }).Warped([&](Vec3 at) {
        return at + Vec3(at.x, at.y, 0) * (0.13f * fold(at));
      });
  const Shape roll = Limb({{0.048f, -0.016f}, {0.055f, -0.013f}, {0.056f, -0.003f}, {0.043f, 0}});
  // Two rolls, the second 0.014 nearer the elbow. They overlap by 0.002, and the second covers the
  // cloth's open end at -0.17.
  return cloth + roll.At(0, 0, CuffAt).Row(2, {0, 0, -0.014f}).Roughened(0.002f, 0.03f);
}

/// Where a spoke from inside the clay comes out of it, `gap` above its surface.
Vec3 Emerge(const Clay& clay, Vec3 center, Vec3 spoke, float gap) {
  // Starts outside the clay and steps inwards by the distance still left. With 0.02 to the surface
  // and a gap of 0.0015 it moves 0.0185. A step that goes too deep makes the difference negative
  // and so moves back out. The start must lie beyond the clay in every direction used.
  float reach = 0.075f;
  for (int step = 0; step < 8; ++step) reach -= clay.DistanceTo(center + spoke * reach) - gap;
  return center + spoke * reach;
}

/// A band drawn tight round the clay. Its hems dip, and are darker, so that each turn stands out from the next.
Shape Band(const Clay& clay, const Turn& turn, float gap) {
  struct Thread {
    float across, lift, lean, shade;
  };
  // Across the band, in widths from its middle. The outer two threads hang 0.002 lower, so a hem
  // tucks in towards what is beneath it; the first turn, whose gap is 0.0015, ends 0.0005 inside
  // the clay.
  constexpr std::array<Thread, 6> Threads{{{-0.54f, -0.002f, -1.2f, 0.5f},
                                           {-0.45f, 0, -0.2f, 1},
                                           {-0.15f, 0, 0.15f, 0.9f},
                                           {0.15f, 0.0002f, -0.15f, 1},
                                           {0.45f, 0, 0.2f, 0.95f},
                                           {0.54f, -0.002f, 1.2f, 0.5f}}};
  constexpr int Steps = 22;
  const Quat frame = Euler(turn.tilt);
  Shape band;
  // One row more than there are steps. The remainder brings the last row back to angle 0, so it
  // falls exactly on the first and the band closes without a seam.
  band.AddSheet(Steps + 1, Threads.size(), [&](int step, int column) -> Shape::Vertex {
    const Thread& thread = Threads[column];
    const Vec3 spoke = frame * AngleAxis(360.0f * (step % Steps) / Steps, Axis::Forward) * Axis::Up;
    const Vec3 axis = frame * Axis::Forward;
    const Vec3 point = Emerge(clay, turn.center + axis * (thread.across * turn.width), spoke, gap + thread.lift);
    // Leaning the normals along the arm's axis rounds the band's edges in the light without more
    // vertices.
    return {.position = point,
            .normal = Normalized(clay.NormalAt(point, 0.007f) + axis * thread.lean),
            .tint = Colors::White.Shaded(thread.shade + 0.07f * Mottle(point * 40.0f + Vec3(column * 7.0f)))};
  });
  return band;
}

Shape Wraps() {
  Clay limb = Palm();
  // The palm's clay ends at the wrist, so a stretch of forearm is added for the rear turns to lie
  // on.
  for (const float x : {-0.009f, 0.009f}) limb.Add({{x, 0, -0.09f}, {x, 0, -0.03f}, 0.033f, 0.027f}, 0.008f);
  Shape wraps;
  float gap = 0.0015f;
  for (const Turn& turn : Turns) {
    // Each new turn goes in front of the earlier ones, so the outermost comes first. The gap grows
    // from 0.0015 to 0.0045 over the seven turns, which keeps later cloth above earlier cloth.
    wraps = Band(limb, turn, gap).Tinted(Colors::White.Shaded(0.95f + 0.06f * Mottle(turn.center * 200.0f))) + wraps;
    gap += 0.0005f;
  }
  return wraps;
}

}  // namespace

// Built on the first call and the same table ever after. The skin's weights count bones through it
// in this order, three to a digit, and the thumb is told from the fingers by the address of entry
// 0, so neither the order nor the returning of a reference may change.
const std::array<Digit, 5>& ArmAnatomy::Digits() {
  static const std::array<Digit, 5> Table{
      Digit{{"Bone003", "Bone004", "Bone005"},
            {{{-0.021f, -0.012f, 0.018f},
              {-0.06f, -0.018f, 0.044f},
              {-0.059f, -0.033f, 0.079f},
              {-0.036f, -0.054f, 0.094f}}},
            {0.021f, 0.017f, 0.0142f, 0.013f}},
      Finger({"BoneIndexBase", "BoneIndexMid", "BoneIndexEnd"}, {-0.04f, 0.011f, 0.1f}, 1, 0.001f),
      Finger({"BoneMiddleBase", "BoneMiddleMid", "BoneMiddleBaseEnd"}, {-0.011f, 0.015f, 0.104f}, 1.03f, 0.001f),
      Finger({"BoneRingBase", "BoneRingMiddle", "BoneRingEnd"}, {0.018f, 0.012f, 0.1f}, 0.96f, -0.001f),
      Finger({"BonePinkyBase", "BonePinkyMid", "BonePinkyEnd"}, {0.043f, 0.005f, 0.092f}, 0.85f, -0.002f)};
  return Table;
}

// The weights of the skin are found by mirroring x back to the right arm, so `side` must touch no
// other axis.
Assembly ArmAnatomy::Sculpt(float side) {
  const Vec3 mirror{side, 1, 1};
  Assembly arm;
  // Outermost first, so that what the cloth hides is never shaded.
  arm.Add(Bandage, Wraps().Scaled(mirror));
  arm.Add(Skin, (Hand() + Forearm()).Scaled(mirror));
  arm.Add(Nail, ThumbNail().Scaled(mirror));

  arm.Add(Overalls, Sleeve().Scaled(mirror));
  return arm;
}
