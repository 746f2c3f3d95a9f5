#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "world/dressing/flicker.h"

class Light;
class MeshRenderer;

/// Lights a lantern model: a wavering lamp, a breathing "Flame", glowing "Glass" and a halo.
class LanternGlow final : public Component {
 public:
  static LanternGlow& Attach(Node& root, float intensity, float range, bool shadows);

  void OnLateUpdate() override;

 private:
  /// A part whose emission follows the lamp.
  struct Ember {
    static Ember Of(MeshRenderer* renderer);
    void Brighten(float k) const;

    MaterialPtr material;
    Color emission;
  };

  void Setup(float intensity, float range, bool shadows);
  void AddLamp(Vec3 position, float range, bool shadows);
  void AddHalo(Vec3 position);

  Ref<Light> lamp;
  Ref<Node> flame;
  Ref<Node> halo;
  Ember flameEmber;
  Ember glassEmber;
  MaterialPtr haloMat;
  float baseIntensity = 0;
  float haloSize = 0;
  FlameNoise noise{1.1f, 9, 0.45f};
};
