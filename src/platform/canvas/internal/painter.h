#pragma once

#include <array>
#include <optional>

#include "platform/canvas/internal/placement.h"
#include "platform/render/overlay.h"

/// Turns graphics into an overlay's triangles, joining neighbours that draw alike into one batch.
class Painter {
 public:
  struct Brush {
    /// Null for the material of plain images.
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    Color color;
    /// For the shader: a glyph's weight, or a picture's `MipLevel`.
    float detail = 0;
  };

  static inline const std::array<Vec2, 4> WholeTexture = Rect{{0, 0}, {1, 1}}.Corners();

  explicit Painter(Overlay& target);

  /// With its shadow and gradient.
  void Paint(Graphic& graphic, const Placement& where);

  /// The mipmap for a picture with this many texels to the reference pixel.
  float MipLevel(Vec2 density) const;
  /// For `Graphic::Paint`. Corners go round the quad, in the element's coordinates.
  void Quad(const Brush& brush, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs);

 private:
  Overlay::Batch& BatchFor(const Brush& brush);

  Overlay& overlay;
  MaterialPtr imageMaterial;
  const Placement* placement = nullptr;
  /// The graphic's, for all that it paints.
  Color tint = Colors::White;
  /// Set while a graphic's shadow is being painted.
  std::optional<Graphic::DropShadow> shadow;
};
