#pragma once

#include "platform/scene/component.h"

class Light;

/// How a flame wanders over game time: a slow sway with a quick flutter on it.
class FlameNoise {
 public:
  /// No two flames move together.
  FlameNoise(float swayRate, float flutterRate, float flutterShare);

  /// About 0..1.
  float Now() const;

 private:
  float sway;
  float flutter;
  float share;
  float seed;
};

/// Makes its node's light waver like a bare flame.
class Flicker final : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override;

 private:
  FlameNoise noise{1.3f, 7, 0.4f};
  Ref<Light> lamp;
  float baseIntensity = 0;
};
