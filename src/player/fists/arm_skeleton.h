#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

class Node;
struct Model;

/// The bones of one instance of an arm's model. The model's clips are only sampled once, for two poses; from then on
/// every bone is driven from here. A bone that the model lacks is logged once; what it would place stays at the
/// instance's root, and what it would move stays still.
class ArmSkeleton {
 public:
  enum class Pose { Fist, Gun };

  /// `instance` is a copy of the model, and must outlive the skeleton.
  ArmSkeleton(const Model& model, Node& instance);

  void Apply(Pose newPose);
  /// Turns and lengthens the forearm, from its pose, until the fist has moved by this much in the world.
  void Stretch(Vec3 fistMove);

  // All in the world.
  Vec3 Elbow() const;
  Vec3 Wrist() const;
  /// The unit vector from the wrist to the hand.
  Vec3 HandAxis() const;
  Vec3 Hand() const;
  Vec3 FistFront() const;
  /// The middle of the hollow that the fingers close around.
  Vec3 GripPoint() const;
  /// Across the knuckles, from the little finger to the index finger.
  Vec3 GripAxis() const;
  /// The vertices around the forearm's open end.
  std::vector<Vec3> CutRing() const;

 private:
  struct BonePose {
    Vec3 position;
    Quat rotation;
  };

  std::vector<BonePose> Capture(const Model& model, std::string_view clip, float share);
  /// Null when the model lacks it.
  Node* Bone(std::string_view name) const;
  void LogMissingBones() const;
  std::size_t IndexOf(const Node& bone) const;
  Vec3 PositionOf(const Node* bone) const;
  const std::vector<BonePose>& CurrentPose() const { return pose == Pose::Gun ? gunPose : fistPose; }

  Node& root;
  /// Everything below the root.
  std::vector<Node*> allBones;
  // Null where the model lacks them.
  Node* armBone;
  Node* handBone;
  Node* wristBone;
  Node* middleBase;
  Node* indexBase;
  Node* pinkyBase;
  std::array<Node*, 4> fingerMids;
  std::vector<BonePose> fistPose;
  std::vector<BonePose> gunPose;
  Pose pose = Pose::Fist;
  bool stretched = false;
};
