#include "content/models/arms.h"

#include <array>

#include "content/models/arm_anatomy.h"
#include "player/fists/animated_hand.h"

using ArmAnatomy::Digit;
using ArmAnatomy::Digits;
using ArmAnatomy::ForearmLength;
using ArmAnatomy::WrapLength;

namespace {

/// Where the right wrist is seen at rest, and which way its forearm points, in the camera's space.
const Vec3 WristInView{0.21f, -0.195f, 0.33f};
const Vec3 ForearmInView{-29, -13, -13};

/// From the wrist, along the forearm.
constexpr float HandOffset = 0.03f;
/// The rig thickens whatever it is given, so the model is that much too thin.
const Vec3 Slimming{1 / AnimatedHand::Thickness, 1 / AnimatedHand::Thickness, 1};
/// The rig stretches the forearm along its bone's x axis.
const Quat XToForward = Euler(0, -90, 0);

/// The skin's first bones. Three for each digit follow.
enum Bone : std::uint8_t { Arm, Wrist, Hand, FirstDigit };

Vec3 Sided(Vec3 point, float side) { return {point.x * side, point.y, point.z}; }
Quat Sided(Quat q, float side) { return {q.w, q.x, q.y * side, q.z * side}; }

BoneWeights Between(std::uint8_t from, std::uint8_t to, float share) { return {{from, to}, {1 - share, share, 0, 0}}; }

/// The cloth goes with the wrist, so that only bare skin and sleeve are ever stretched.
BoneWeights WeightsAt(Vec3 point) {
  if (point.z < 0) return Between(Arm, Wrist, InverseLerp(-ForearmLength, -WrapLength, point.z));

  constexpr float Fleshiness = 0.006f;
  float nearest = Fleshiness;
  std::uint8_t owner = Hand;
  std::uint8_t bone = FirstDigit;
  for (const Digit& digit : Digits()) {
    for (int i = 0; i < 3; ++i, ++bone) {
      const float distance = digit.Phalanx(i).DistanceTo(point);
      if (distance >= nearest) continue;
      nearest = distance;
      owner = bone;
    }
  }
  return Between(Hand, owner, InverseLerp(Fleshiness, 0, nearest));
}

/// It hangs on the hand, so that the grime, which is laid out in the mesh's space, stays put during a punch.
ModelPart SkinPart(float side) {
  MeshData mesh = ArmAnatomy::Sculpt(side).BakeMesh();
  for (const Vec3& position : mesh.positions) mesh.skin.push_back(WeightsAt(Sided(position, side)));
  ModelPart skin{.name = "Skin",
                 .mesh = Mesh::From(std::move(mesh)),
                 .materials = {NewFinishMaterial()},
                 .position = {0, 0, -HandOffset},
                 .scale = Slimming,
                 .bones = {"BoneArm", "BoneWrist", "BoneHand"}};
  for (const Digit& digit : Digits()) skin.bones.insert(skin.bones.end(), digit.bones.begin(), digit.bones.end());
  return skin;
}

Vec3 BonePosition(const Digit& digit, int bone, float side) {
  const Vec3 parent = bone == 0 ? Axis::Forward * HandOffset : digit.joints[bone - 1];
  return Sided(digit.joints[bone] - parent, side) * Slimming;
}

ModelPart DigitPart(const Digit& digit, int bone, float side) {
  ModelPart part{.name = digit.bones[bone], .position = BonePosition(digit, bone, side)};
  if (bone < 2) part.children.push_back(DigitPart(digit, bone + 1, side));
  return part;
}

ModelPart Skeleton(float side) {
  ModelPart hand{.name = "BoneHand", .position = Axis::Right * HandOffset, .rotation = Inverse(XToForward)};
  for (const Digit& digit : Digits()) hand.children.push_back(DigitPart(digit, 0, side));
  hand.children.push_back(SkinPart(side));
  const ModelPart wrist{.name = "BoneWrist", .position = Axis::Right * ForearmLength, .children = {hand}};

  const Quat viewToModel = Inverse(Euler(AnimatedHand::RestEuler));
  const Quat forearm = Euler(ForearmInView);
  const Vec3 elbow = WristInView - forearm * Axis::Forward * ForearmLength;
  return {.name = "BoneArm",
          .position = Sided(viewToModel * (elbow - AnimatedHand::RestPos), side),
          .rotation = Sided(viewToModel * forearm, side) * XToForward,
          .children = {wrist}};
}

struct Grasp {
  float time;
  /// The degrees by which each joint is straighter than in the fist.
  float slack;
};

AnimationClip FingerClip(std::string name, const std::vector<Grasp>& grasps, float side) {
  AnimationClip clip{.name = std::move(name)};
  for (const Digit& digit : Digits()) {
    const Vec3 hinge = Normalized(Cross(digit.joints[2] - digit.joints[1], digit.joints[1] - digit.joints[0]));
    for (int bone = 0; bone < 3; ++bone) {
      AnimationClip::Track& track = clip.tracks.emplace_back(AnimationClip::Track{.part = digit.bones[bone]});
      for (const Grasp& grasp : grasps) {
        track.keys.push_back({grasp.time, BonePosition(digit, bone, side), Sided(AngleAxis(grasp.slack, hinge), side)});
      }
    }
  }
  return clip;
}

/// How far a still hand is open: the degrees by which each joint is straighter than in the fist, from the knuckle out.
struct Grip {
  std::array<float, 3> fingers;
  std::array<float, 3> thumb;
};

/// Cupped under a load.
constexpr Grip Cupped{{68, 62, 58}, {30, 15, 10}};
/// Closed loosely round a bundle of sticks.
constexpr Grip Round{{28, 26, 18}, {14, 4, 0}};
/// Curled round the side of a block.
constexpr Grip Flat{{42, 36, 28}, {24, 10, 4}};

/// Where each bone of the skin has moved the fist's vertices, in the order of the skin's bones.
std::vector<Mat4> PosedBones(const Grip& grip, float side) {
  std::vector<Mat4> bones(FirstDigit, Mat4(1));
  for (const Digit& digit : Digits()) {
    const Vec3 hinge = Normalized(Cross(digit.joints[2] - digit.joints[1], digit.joints[1] - digit.joints[0]));
    const std::array<float, 3>& slack = &digit == &Digits()[0] ? grip.thumb : grip.fingers;
    Mat4 chain(1);
    for (int bone = 0; bone < 3; ++bone) {
      const Vec3 joint = Sided(digit.joints[bone], side);
      chain = chain * Compose(joint, Sided(AngleAxis(slack[bone], hinge), side), Vec3(1)) *
              Compose(-joint, Quat(), Vec3(1));
      bones.push_back(chain);
    }
  }
  return bones;
}

/// The skin, posed once and for all: nothing moves such a hand but what it holds.
MeshPtr PosedHand(const Grip& grip, float side) {
  MeshData mesh = ArmAnatomy::Sculpt(side).BakeMesh();
  const std::vector<Mat4> bones = PosedBones(grip, side);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const BoneWeights weights = WeightsAt(Sided(mesh.positions[i], side));
    Vec3 position(0);
    Vec3 normal(0);
    for (int k = 0; k < 4; ++k) {
      if (weights.weights[k] <= 0) continue;
      const Mat4& bone = bones[weights.bones[k]];
      position += TransformPoint(bone, mesh.positions[i]) * weights.weights[k];
      normal += TransformVector(bone, mesh.normals[i]) * weights.weights[k];
    }
    mesh.positions[i] = position;
    mesh.normals[i] = Normalized(normal);
  }
  return Mesh::From(std::move(mesh));
}

/// As big as the fists look once the rig has thickened them.
constexpr float SeenSize = 1.35f;

/// Palm up under either side of the heap, the fingers curled round it and the forearms running down out of view.
ModelPart CarryingHand(float side) {
  const Vec3 wrist{0.19f, -0.075f, -0.06f};
  const Quat lie = Euler(0, -58, 0) * Euler(-14, 0, 0) * Euler(0, 0, 148);
  return {.name = side > 0 ? "HandR" : "HandL",
          .mesh = PosedHand(Cupped, side),
          .materials = {NewFinishMaterial()},
          .position = Sided(wrist, side),
          .rotation = Sided(lie, side),
          .scale = Vec3(SeenSize)};
}

/// The right hand on a charge held in view, placed in the charge's own space, which is shrunk by `heldScale`. It is
/// a little smaller than the fists, so as not to hide the charge.
ModelPtr ChargeHand(const Grip& grip, Vec3 wrist, Quat lie, float heldScale) {
  constexpr float Size = 1.15f;
  return ModelOf({.name = "HoldingHand",
                  .mesh = PosedHand(grip, 1),
                  .materials = {NewFinishMaterial()},
                  .position = wrist,
                  .rotation = lie,
                  .scale = Vec3(Size / heldScale)},
                 {});
}

}  // namespace

ModelPtr MakeCarryingHands() { return ModelOf({.name = "CarryingHands"}, {CarryingHand(1), CarryingHand(-1)}); }

ModelPtr MakeHandOnDynamite(float heldScale) {
  return ChargeHand(Round, {0.1f, -0.105f, -0.08f}, Euler(0, -40, 0) * Euler(0, 0, -90), heldScale);
}

ModelPtr MakeHandOnC4(float heldScale) {
  return ChargeHand(Flat, {0.08f, -0.12f, -0.15f}, Euler(0, -30, 0) * Euler(-12, 0, 0) * Euler(0, 0, 170), heldScale);
}

ModelPtr MakeArm(float side) {
  constexpr float Relaxed = 35;
  constexpr float OnHandle = 18;
  ModelPtr arm = ModelOf({.name = side > 0 ? "ArmRight" : "ArmLeft"}, {Skeleton(side)});
  arm->clips = {FingerClip("hand_punch", {{0, Relaxed}, {0.2f, 0}}, side),
                FingerClip("hand_hold_gun", {{0, OnHandle}}, side),
                FingerClip("hand_allAnimations", {{0, Relaxed}, {0.2f, 0}, {0.6f, OnHandle}}, side)};
  return arm;
}
