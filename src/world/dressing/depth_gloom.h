#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/scene/component.h"

class Light;

/// Dims the scene's ambient light, tells the shaders where the cell ends, and carries a soft light behind the camera
/// outside it.
class DepthGloom final : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

  /// Half the cell's width in x and in z.
  Vec2 roomHalf{3, 3};

 private:
  void UpdateGlow(Vec3 position, float want);
  void UpdateAmbient(float outside);
  void Publish(float rockFactor) const;

  Ref<Light> glow;
  float glowK = 0;
  float inRoom = 0;
  /// The ambient factor last applied.
  float shown = -1;
  std::optional<Color> baseAmbient;
};
