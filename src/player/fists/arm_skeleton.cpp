/*
 * Holds an arm's bones in one of two stored poses and measures the arm from where the bones stand.
 * The constructor samples the clips into lists of local poses that run parallel to `allBones`;
 * `Apply` writes one list back, and `Stretch` bends the forearm away from it. The measuring
 * methods read live world positions, so their answers depend on the last `Apply` and `Stretch` and
 * on where the instance is.
 */
#include "player/fists/arm_skeleton.h"

#include <algorithm>
#include <array>

#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/scene/node.h"

namespace {

// clang-format off
constexpr std::array FingerBones{
    "Bone003",        "Bone004",        "Bone005",
    "BoneIndexBase",  "BoneIndexMid",   "BoneIndexEnd",
    "BoneMiddleBase", "BoneMiddleMid",  "BoneMiddleBaseEnd",
    "BonePinkyBase",  "BonePinkyMid",   "BonePinkyEnd",
    "BoneRingBase",   "BoneRingMiddle", "BoneRingEnd"};
// clang-format on
constexpr std::array FingerMids{"BoneIndexMid", "BoneMiddleMid", "BoneRingMiddle", "BonePinkyMid"};
/// Besides the fingers, which include the bases and the middle bones.
constexpr std::array ArmBones{"BoneArm", "BoneHand"};

/// From the hand's bone to the front of the fist.
constexpr float FistLength = 0.1f;
// Measured along the arm: with the rearmost vertex at 0.10, those below 0.13 belong to the ring.
constexpr float CutRingDepth = 0.03f;

constexpr int StretchPasses = 6;
// Above zero, so that the wrist's inverse scale stays finite.
constexpr float MinStretch = 0.4f;
constexpr float MaxStretch = 40;
/// A stretched forearm also thickens, by this much for each extra length, so that it never looks like a wire.
constexpr float StretchSwell = 0.15f;
// Reached at a stretch of 5, where 1 + 4 * 0.15 = 1.6.
constexpr float MaxSwell = 1.6f;

}  // namespace

ArmSkeleton::ArmSkeleton(const Model& model, Node& instance)
    : root(instance),
      allBones(instance.Subtree()),
      armBone(Bone("BoneArm")),
      handBone(Bone("BoneHand")),
      wristBone(handBone ? handBone->Parent() : nullptr),
      middleBase(Bone("BoneMiddleBase")),
      indexBase(Bone("BoneIndexBase")),
      pinkyBase(Bone("BonePinkyBase")),
      fingerMids{Bone(FingerMids[0]), Bone(FingerMids[1]), Bone(FingerMids[2]), Bone(FingerMids[3])} {
  LogMissingBones();
  // Drops the instance itself, so that applying a pose never moves the whole arm. This has to come
  // before the captures, whose entries share this list's indices.
  allBones.erase(allBones.begin());
  const std::vector<BonePose> punching = Capture(model, "hand_punch", 1);
  gunPose = Capture(model, "hand_hold_gun", 0);
  fistPose = Capture(model, "hand_allAnimations", 0);
  for (const char* name : FingerBones) {
    if (const Node* finger = Bone(name)) {
      const std::size_t index = IndexOf(*finger);
      // Only the rotation is taken from the end of the punch clip; the bone keeps its position
      // from the other clip, as does the rest of the arm.
      fistPose[index].rotation = punching[index].rotation;
    }
  }
  // The captures leave the bones as last sampled, without the punch clip's fingers.
  Apply(Pose::Fist);
}

Node* ArmSkeleton::Bone(std::string_view name) const { return root.FindBelow(name); }

void ArmSkeleton::LogMissingBones() const {
  const auto check = [this](const char* name) {
    if (!Bone(name)) Log::Error("Hand bone missing: {}", name);
  };
  std::ranges::for_each(ArmBones, check);
  std::ranges::for_each(FingerBones, check);
}

// A bone outside the list would give an index past the end, so callers pass only bones that `Bone`
// has found.
std::size_t ArmSkeleton::IndexOf(const Node& bone) const {
  return static_cast<std::size_t>(std::ranges::find(allBones, &bone) - allBones.begin());
}

Vec3 ArmSkeleton::PositionOf(const Node* bone) const { return (bone ? *bone : root).Position(); }

std::vector<ArmSkeleton::BonePose> ArmSkeleton::Capture(const Model& model, std::string_view clip, float share) {
  if (const AnimationClip* found = model.FindClip(clip)) {
    const BonePose placement{root.LocalPosition(), root.LocalRotation()};
    found->Sample(root, found->Length() * share);
    // Sampling may move the root as well, so its placement is put back.
    root.SetLocalPose(placement.position, placement.rotation);
  } else {
    Log::Error("Hand clip missing: {}", clip);
  }
  // Without the clip this records the bones as they stand, so the list still has an entry for each
  // bone.
  std::vector<BonePose> captured;
  for (const Node* bone : allBones) captured.push_back({bone->LocalPosition(), bone->LocalRotation()});
  return captured;
}

// Leaves scales alone: those set by `Stretch` last until its next call.
void ArmSkeleton::Apply(Pose newPose) {
  pose = newPose;
  const std::vector<BonePose>& bones = CurrentPose();
  for (std::size_t i = 0; i < bones.size(); ++i) allBones[i]->SetLocalPose(bones[i].position, bones[i].rotation);
}

void ArmSkeleton::Stretch(Vec3 fistMove) {
  if (!armBone || !wristBone) return;
  // Starts again from the stored pose, so that moves don't add up from frame to frame. The scales
  // must be 1 here, because the first pass below takes the stretch to be 1.
  if (stretched) {
    armBone->SetLocalRotation(CurrentPose()[IndexOf(*armBone)].rotation);
    armBone->SetLocalScale(1);
    wristBone->SetLocalScale(1);
  }
  stretched = LengthSquared(fistMove) >= 1e-8f;
  if (!stretched) return;

  const Vec3 elbow = Elbow();
  const Vec3 goal = FistFront() + fistMove - elbow;
  float stretch = 1;
  // The hand keeps its size and need not lie in line with the forearm, so turning and lengthening
  // upset each other. Each pass turns the fist towards the goal, then corrects the length, and so
  // closes in on it.
  for (int pass = 0; pass < StretchPasses; ++pass) {
    armBone->SetRotation(FromToRotation(FistFront() - elbow, goal) * armBone->Rotation());
    // Divided by the last pass's stretch, this is the forearm at its own length.
    const Vec3 forearm = (Wrist() - elbow) / stretch;
    const Vec3 wanted = goal - (FistFront() - Wrist());
    // Compares lengths along the forearm: one of 0.25 that has to cover 0.5 gives 2, and a swell
    // of 1.15.
    stretch = std::clamp(Dot(forearm, wanted) / Dot(forearm, forearm), MinStretch, MaxStretch);

    // The bone's x axis runs along the forearm. The wrist undoes the scale, so that the hand keeps its size.
    const float swell = std::min(1 + std::max(0.f, stretch - 1) * StretchSwell, MaxSwell);
    const Vec3 scale(stretch, swell, swell);
    armBone->SetLocalScale(scale);
    wristBone->SetLocalScale(1.f / scale);
  }
}

Vec3 ArmSkeleton::Elbow() const { return PositionOf(armBone); }
Vec3 ArmSkeleton::Wrist() const { return PositionOf(wristBone); }
Vec3 ArmSkeleton::Hand() const { return PositionOf(handBone); }
Vec3 ArmSkeleton::HandAxis() const { return Normalized(Hand() - Wrist()); }
Vec3 ArmSkeleton::FistFront() const { return Hand() + HandAxis() * FistLength; }

Vec3 ArmSkeleton::GripPoint() const {
  Vec3 fingers(0);
  // The four fingers are averaged first, so together they weigh as much as the hand or the middle
  // finger's base.
  for (const Node* mid : fingerMids) fingers += PositionOf(mid) / static_cast<float>(fingerMids.size());
  return (fingers + Hand() + PositionOf(middleBase)) / 3.f;
}

Vec3 ArmSkeleton::GripAxis() const { return Normalized(PositionOf(indexBase) - PositionOf(pinkyBase)); }

std::vector<Vec3> ArmSkeleton::CutRing() const {
  const auto* skin = root.FirstBelow<SkinnedMeshRenderer>();
  std::vector<Vec3> ring = skin ? skin->BakeWorldPositions() : std::vector<Vec3>();
  // There is no rearmost vertex to look for in an empty ring.
  if (ring.empty()) return ring;

  const auto along = [axis = Normalized(Hand() - Elbow())](Vec3 vertex) { return Dot(axis, vertex); };
  const float rearmost = along(std::ranges::min(ring, {}, along));
  std::erase_if(ring, [&](Vec3 vertex) { return along(vertex) >= rearmost + CutRingDepth; });
  return ring;
}
