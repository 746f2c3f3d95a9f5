#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

/// Shines from its node, along the node's forward axis, while it runs.
class Light final : public PlatformComponent {
 public:
  enum class Kind { Point, Spot, Directional };

  Light(Kind initialKind, Color initialColor, float initialIntensity, float initialRange = 10);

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
  float shadowBias = 0.05f;
};

/// The light that reaches everything alike.
namespace Ambient {
Color Get();
void Set(Color color);
}  // namespace Ambient
