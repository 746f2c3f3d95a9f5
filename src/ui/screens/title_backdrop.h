#pragma once

#include "platform/render/texture.h"
#include "platform/scene/component.h"

/// The view behind the title: the cell, with a tunnel begun in its north wall.
namespace TitleBackdrop {

/// Carves the tunnel, heaps the rubble and lights the cell, alike on every visit. It leaves out whatever the scene has
/// no means for.
void SetDressing();
/// Darkens the screen's edges, and its left side behind the menu.
TexturePtr VignetteTexture();

}  // namespace TitleBackdrop

/// Aims its node at the tunnel, breathing slowly and leaning towards the pointer.
class TitleCameraSway final : public Component {
 public:
  static inline const Vec3 CamPos{-1.75f, 1.38f, -2.35f};
  static inline const Vec3 CamLook{0.45f, 0.95f, 3};

 private:
  void OnCreate() override;
  void OnUpdate() override;

  /// From the screen's centre, -0.5 to 0.5.
  Vec2 smoothMouse;
};
