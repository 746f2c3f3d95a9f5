#pragma once

#include <optional>

#include "platform/core/math.h"

class Light;
class Node;
class ParticleSystem;
class PunchCharge;

/// What a charged punch looks like: the view narrows and sparks stream into the fist, then the view kicks wide.
class ChargeEffects {
 public:
  /// Widens the view by this many degrees, which then ebb away.
  void Kick(float degrees) { fovKick = degrees; }
  /// Once a frame. `eye` is the rig's node.
  void Tick(Node& eye, const PunchCharge& charge, Vec3 fist);

 private:
  void UpdateView(const Node& eye, float charge);
  void CreateGlow(Node& eye);

  std::optional<float> baseFov;
  float fovKick = 0;
  ParticleSystem* chargeGlow = nullptr;
  Light* chargeLight = nullptr;
};
