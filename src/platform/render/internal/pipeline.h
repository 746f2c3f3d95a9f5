#pragma once

#include <optional>

#include "platform/render/internal/frame_target.h"
#include "platform/render/internal/occlusion.h"
#include "platform/render/internal/shadow_maps.h"

class Camera;
struct Overlay;

/// The passes of a frame, and what they keep on the GPU from one frame to the next.
class Pipeline {
 public:
  /// Draws a speck of a material, before the frame wipes it away.
  void WarmUp(const Material& material);
  void Resize(IVec2 size);
  /// Without a camera the scene is black.
  void DrawScene(const Camera* camera, const DrawList& list);
  void DrawOverlay(const Overlay& overlay);
  void Present(IVec2 windowSize);
  Bitmap Read() const;

 private:
  void PaintInOrder(std::span<const DrawItem> batches, const SceneLights& lights, Vec3 eye);

  Painter painter;
  Occlusion occlusion;
  ShadowMaps shadowMaps;
  std::optional<FrameTarget> target;
  Mesh overlayMesh;
};
