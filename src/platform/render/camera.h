#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

/// Looks along its node's forward axis and fills the screen.
class Camera final : public PlatformComponent {
 public:
  /// The running camera that the scene is drawn from, or null.
  static Camera* Main();

  /// x and y are 0..1 from the screen's bottom left; z is the depth in metres, negative behind the camera.
  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  /// The same with x and y in pixels.
  Vec3 WorldToScreen(Vec3 world) const;

  /// Vertical.
  float fieldOfView = 60;
  float nearPlane = 0.03f;
  float farPlane = 100;
  Color background = Colors::Black;

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// Half the width and height of the view at a depth of one metre.
  Vec2 HalfView() const;
};
