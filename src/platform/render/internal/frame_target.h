#pragma once

#include "platform/render/internal/painter.h"

/// The sRGB picture that a frame is drawn into. Only some windows are sRGB, and blending must be linear on all.
class FrameTarget {
 public:
  explicit FrameTarget(IVec2 targetSize);

  IVec2 Size() const { return size; }

  /// With depth and stencil, and multisampled where that is affordable.
  void BindForScene() const;
  static void Clear(Color background);
  /// Ends the scene. What is drawn next goes over it, without depth.
  void BindForOverlay() const;

  void CopyToWindow(Painter& painter, IVec2 windowSize) const;
  Bitmap Read() const;

 private:
  IVec2 size;
  GlObject picture{GlObject::Kind::Texture};
  GlObject sceneBuffer{GlObject::Kind::Framebuffer};
  GlObject overlayBuffer{GlObject::Kind::Framebuffer};
  GlObject depthAndStencil;
  /// None without multisampling: the scene then goes straight into the picture.
  GlObject samples;
};
