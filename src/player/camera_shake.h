#pragma once

#include "platform/scene/component.h"

/// Rattles its node, whose local pose it overwrites every frame. It runs on game time, so it lingers in a hit stop.
class CameraShake final : public Component {
 public:
  /// Scaled by the player's shake option. The shake grows with the square of what has been added, up to 1.
  void Add(float amount);
  float Trauma() const { return trauma; }

  float maxOffset = 0.04f;
  float maxRoll = 2.5f;
  /// Trauma lost in a second.
  float decay = 3.5f;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  float trauma = 0;
  float seed = 0;
};
