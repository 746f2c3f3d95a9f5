#pragma once

#include "platform/render/material.h"
#include "player/vacuum/vacuum_state.h"

class MeshRenderer;
class Node;
class ParticleSystem;

/// The air that the vacuum moves: a faint cone from the tip to the end of its range, with streaks that run in or out.
class SuctionCone {
 public:
  SuctionCone(Node& camera, const VacuumState& vacuum, const Material& coneMaterial, const MaterialPtr& streakMaterial);

  void SetShown(bool on);
  /// After the range has changed.
  void Reshape();
  void DriveStreaks();
  /// Late in each frame, once the gun is in its place.
  void Place(const Muzzle& muzzle);

 private:
  const VacuumState& state;
  Node& node;
  MaterialPtr coneMat;
  MeshRenderer& renderer;
  ParticleSystem& suckStreaks;
  ParticleSystem& blowStreaks;
};
