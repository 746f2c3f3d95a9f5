#include "content/models/arm_anatomy.h"

#include "content/models/kit/kit.h"

using ArmAnatomy::Digit;
using ArmAnatomy::Digits;
using ArmAnatomy::ForearmLength;

namespace {

constexpr Finish Skin{.color = Color::Hex(0xd9a07c), .smoothness = 0.33f, .grime = 0.22f, .grain = 0.14f};
constexpr Finish Nail{.color = Color::Hex(0xe6bba4), .smoothness = 0.55f, .grime = 0.25f};
constexpr Finish Bandage{.color = Color::Hex(0xe4dcc6), .smoothness = 0.05f, .grime = 0.4f, .grain = 0.55f};
constexpr Finish Overalls = Finishes::Matte(Color::Hex(0xc8642a));
/// Over the joints, where the skin is rubbed raw.
constexpr Color Flushed{1, 0.86f, 0.82f};

constexpr float SkinGrid = 0.0044f;
constexpr float CuffAt = -0.2f;

/// One turn of the cloth.
struct Turn {
  Vec3 center;
  /// Euler angles from lying square to the arm.
  Vec3 tilt;
  float width;
};

/// In the order that they were wound, so each lies over those before it.
const std::array<Turn, 8> Turns{{{{0, 0, -0.064f}, {5, 6, 0}, 0.026f},
                                 {{0, 0, -0.044f}, {-6, -7, 0}, 0.026f},
                                 {{0, 0, -0.024f}, {4, 8, 0}, 0.026f},
                                 {{0.004f, -0.003f, 0.052f}, {0, 20, 0}, 0.028f},
                                 {{0, -0.004f, 0.02f}, {0, -24, 0}, 0.028f},
                                 {{0, -0.002f, 0.072f}, {4, 6, 0}, 0.022f},
                                 {{0.002f, -0.003f, 0.036f}, {10, 40, 0}, 0.024f},
                                 {{0, 0, -0.004f}, {-4, -5, 0}, 0.024f}}};

Digit Finger(std::array<const char*, 3> bones, Vec3 knuckle, float size, float splay) {
  const Vec3 middle = knuckle + Vec3(splay, -0.05f, 0.015f) * size;
  const Vec3 last = middle + Vec3(0, -0.011f, -0.033f) * size;
  return {bones,
          {knuckle, middle, last, last + Vec3(0, 0.02f, -0.008f) * size},
          {0.0142f * size, 0.0132f * size, 0.0115f * size, 0.01f * size}};
}

Capsule Phalanx(const Digit& digit, int i) {
  return {digit.joints[i], digit.joints[i + 1], digit.radii[i], digit.radii[i + 1]};
}

/// The wrist and the body of the hand: what the cloth is wound round.
Clay Palm() {
  Clay palm;
  for (const float x : {-0.011f, 0.011f}) palm.Add({{x, 0, -0.012f}, {x, 0, 0.015f}, 0.023f, 0.023f}, 0.008f);
  for (int i = 1; i < 5; ++i) {
    const Vec3 knuckle = Digits()[i].joints[0];
    palm.Add({{knuckle.x * 0.42f, 0.003f, 0.022f}, knuckle - Vec3(0, 0.003f, 0.008f), 0.017f, 0.0135f}, 0.008f);
  }
  palm.Add({{0.019f, -0.014f, 0.024f}, {0.033f, -0.018f, 0.066f}, 0.018f, 0.016f}, 0.01f);
  palm.Add({{-0.016f, -0.012f, 0.024f}, {-0.018f, -0.014f, 0.07f}, 0.022f, 0.018f}, 0.01f);
  return palm;
}

void AddThumb(Clay& hand) {
  const Digit& thumb = Digits()[0];
  const Vec3 indexKnuckle = Digits()[1].joints[0];
  hand.Add(Phalanx(thumb, 0), 0.008f);
  hand.Add({thumb.joints[1] + Vec3(0.008f, 0.008f, 0), indexKnuckle - Vec3(0, 0.014f, 0.02f), 0.013f, 0.011f}, 0.008f);
  hand.Add(Phalanx(thumb, 1), 0.003f).Add(Phalanx(thumb, 2), 0.002f);
  for (const int joint : {1, 2}) {
    hand.Add(Capsule::Ball(thumb.joints[joint] + Vec3(-0.004f, 0, 0.001f), thumb.radii[joint] * 0.8f), 0.003f, Flushed);
  }
}

void AddFinger(Clay& hand, const Digit& finger) {
  for (int i = 0; i < 3; ++i) hand.Add(Phalanx(finger, i), 0.0012f);
  const Vec3 knuckle = finger.joints[0] + Vec3(0, 0.0065f, 0.002f);
  hand.Add(Capsule::Ball(knuckle, finger.radii[0] * 0.78f), 0.003f, Flushed);
  hand.Add(Capsule::Ball(finger.joints[1] + Vec3(0, -0.002f, 0.002f), finger.radii[1] * 0.9f), 0.002f, Flushed);
}

Shape Hand() {
  Clay hand = Palm();
  for (int i = 1; i < 5; ++i) AddFinger(hand, Digits()[i]);
  AddThumb(hand);
  return hand.Skin(SkinGrid);
}

Shape ThumbNail() {
  const Digit& thumb = Digits()[0];
  const Vec3 along = Normalized(thumb.joints[3] - thumb.joints[2]);
  const Quat frame = LookRotation(along, {-0.6f, -0.5f, 0.6f});
  const Shape nail = Shapes::Ball(1, 10).Scaled({0.0085f, 0.004f, 0.0105f});
  return nail.At(0, thumb.radii[3] - 0.002f, -0.003f).Turned(frame).At(thumb.joints[3]);
}

/// Turns a profile of (radius, z) into a limb, a little wider than it is thick.
Shape Limb(const std::vector<Vec2>& profile) {
  return Shapes::Lathe(profile, 18, 0.004f).Along(Axis::Forward).Scaled({1.15f, 0.88f, 1});
}

Shape Forearm() {
  return Limb({{0.046f, CuffAt - 0.01f},
               {0.044f, -0.17f},
               {0.0395f, -0.135f},
               {0.034f, -0.1f},
               {0.0305f, -0.075f},
               {0.027f, -0.05f}});
}

Shape Sleeve() {
  const Shape cloth = Limb({{0, -ForearmLength},
                            {0.056f, -ForearmLength},
                            {0.058f, CuffAt - 0.11f},
                            {0.054f, CuffAt - 0.07f},
                            {0.052f, CuffAt - 0.03f}});
  const Shape cuff = Limb({{0.05f, CuffAt - 0.04f},
                           {0.058f, CuffAt - 0.034f},
                           {0.06f, CuffAt - 0.018f},
                           {0.056f, CuffAt},
                           {0.044f, CuffAt + 0.002f}});
  return cloth.Tinted(Colors::White.Shaded(0.85f)).Roughened(0.003f, 0.03f) + cuff.Roughened(0.002f, 0.025f);
}

/// Where a spoke from inside the clay comes out of it, `gap` above its surface.
Vec3 Emerge(const Clay& clay, Vec3 center, Vec3 spoke, float gap) {
  float reach = 0.075f;
  for (int step = 0; step < 6; ++step) reach -= clay.DistanceTo(center + spoke * reach) - gap;
  return center + spoke * reach;
}

/// A band drawn tight round the clay. Its hems dip, and are darker, so that each turn stands out from the next.
Shape Band(const Clay& clay, const Turn& turn, float gap) {
  struct Thread {
    float across, lift, lean, shade;
  };
  constexpr std::array<Thread, 5> Threads{{{-0.53f, -0.003f, -1.2f, 0.5f},
                                           {-0.45f, 0, -0.2f, 1},
                                           {0, 0.0003f, 0, 0.93f},
                                           {0.45f, 0, 0.2f, 1},
                                           {0.53f, -0.003f, 1.2f, 0.5f}}};
  constexpr int Steps = 22;
  const Quat frame = Euler(turn.tilt);
  Shape band;
  band.AddSheet(Steps + 1, Threads.size(), [&](int step, int column) -> Shape::Vertex {
    const Thread& thread = Threads[column];
    const Vec3 spoke = frame * AngleAxis(360.0f * (step % Steps) / Steps, Axis::Forward) * Axis::Up;
    const Vec3 axis = frame * Axis::Forward;
    const Vec3 point = Emerge(clay, turn.center + axis * (thread.across * turn.width), spoke, gap + thread.lift);
    return {.position = point,
            .normal = Normalized(clay.NormalAt(point, 0.004f) + axis * thread.lean),
            .tint = Colors::White.Shaded(thread.shade)};
  });
  return band;
}

Shape Wraps() {
  Clay limb = Palm();
  for (const float x : {-0.009f, 0.009f}) limb.Add({{x, 0, -0.09f}, {x, 0, -0.03f}, 0.027f, 0.023f}, 0.008f);
  Shape wraps;
  float gap = 0.0015f;
  for (const Turn& turn : Turns) {
    wraps += Band(limb, turn, gap).Tinted(Colors::White.Shaded(0.95f + 0.06f * Mottle(turn.center * 200.0f)));
    gap += 0.0005f;
  }
  return wraps;
}

}  // namespace

const std::array<Digit, 5>& ArmAnatomy::Digits() {
  static const std::array<Digit, 5> Table{
      Digit{{"Bone003", "Bone004", "Bone005"},
            {{{-0.02f, -0.012f, 0.02f},
              {-0.052f, -0.029f, 0.054f},
              {-0.054f, -0.053f, 0.088f},
              {-0.025f, -0.066f, 0.103f}}},
            {0.02f, 0.0165f, 0.0145f, 0.0125f}},
      Finger({"BoneIndexBase", "BoneIndexMid", "BoneIndexEnd"}, {-0.038f, 0.011f, 0.103f}, 1, 0.002f),
      Finger({"BoneMiddleBase", "BoneMiddleMid", "BoneMiddleBaseEnd"}, {-0.011f, 0.016f, 0.108f}, 1.05f, 0.001f),
      Finger({"BoneRingBase", "BoneRingMiddle", "BoneRingEnd"}, {0.016f, 0.012f, 0.103f}, 0.98f, -0.001f),
      Finger({"BonePinkyBase", "BonePinkyMid", "BonePinkyEnd"}, {0.04f, 0.003f, 0.094f}, 0.85f, -0.002f)};
  return Table;
}

Assembly ArmAnatomy::Sculpt(float side) {
  const Vec3 mirror{side, 1, 1};
  Assembly arm;
  arm.Add(Skin, (Hand() + Forearm()).Scaled(mirror));
  arm.Add(Nail, ThumbNail().Scaled(mirror));
  arm.Add(Bandage, Wraps().Scaled(mirror));
  arm.Add(Overalls, Sleeve().Scaled(mirror));
  return arm;
}
