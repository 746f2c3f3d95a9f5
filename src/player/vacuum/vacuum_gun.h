#pragma once

#include <array>
#include <optional>

#include "platform/render/model.h"
#include "player/vacuum/vacuum_state.h"

class AnimatedHand;

/// The vacuum's model in front of the camera, turned so that its barrel points at the aim.
class VacuumGun {
 public:
  /// Where the nozzle of each level's model ends, in the gun's own space.
  static inline const std::array<Vec3, 6> LevelTips{{{0, 0.075f, 0.295f},
                                                     {0, 0.112f, 0.395f},
                                                     {0, 0.135f, 0.421f},
                                                     {0, 0.11f, 0.542f},
                                                     {0, 0.125f, 0.6f},
                                                     {0, 0.053f, 0.579f}}};

  VacuumGun(Node& camera, const VacuumState& vacuum);

  /// Replaces the gun. Its level, if it has one, says where its tip is.
  void Build(const Model& model, const MaterialPtr& material, std::optional<int> level);
  void SetShown(bool on);
  void ShakeNozzle();
  /// Late in each frame: the gun rides on the hand, if there is one.
  void Place(const AnimatedHand* hand);

  Muzzle CurrentMuzzle() const;
  Node& GripRight() const { return *gripRight; }
  Node& GripLeft() const { return *gripLeft; }

 private:
  /// From a tip in the camera's space to the point of the view's axis that lies the range away from it.
  Vec3 AimFrom(Vec3 tipInView) const;
  void UpdateAimFix() const;

  const Node& eye;
  const VacuumState& state;
  Node& rig;
  Node* gun = nullptr;
  Node* tip = nullptr;
  Node* nozzle = nullptr;
  Node* gripRight = nullptr;
  Node* gripLeft = nullptr;
  Vec3 nozzleRest;
};
