#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/scene/component.h"

/// Shines from its node, along the node's forward axis, while it runs.
class Light final : public PlatformComponent {
 public:
  enum class Kind { Point, Spot, Directional };

  Light(Kind initialKind, Color initialColor, float initialIntensity, float initialRange = 10);

  static const std::vector<Light*>& AllRunning();

  Kind kind;
  Color color;
  float intensity;
  float range;
  /// Whole cone angles: dark outside the first, full inside the second.
  float spotAngle = 30;
  float innerSpotAngle = 22;

  /// Soft shadows, for point and spot lights.
  bool castsShadows = false;
  float shadowStrength = 1;
  float shadowNearPlane = 0.2f;
  /// How far a surface must lie behind a caster to be shadowed by it, in metres at ten metres from the light.
  float shadowBias = 0.05f;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The light that reaches everything alike.
namespace Ambient {
Color Get();
void Set(Color color);
}  // namespace Ambient
