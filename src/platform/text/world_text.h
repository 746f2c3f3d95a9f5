#pragma once

#include <optional>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "platform/text/text_layout.h"
#include "platform/text/vertical_gradient.h"

/// Text in the world, centred on its node and read from the node's −z side. Font size 10 is one metre to the em.
class WorldText final : public Component, public Lettering {
 public:
  int ExecutionOrder() const override;
  void OnLateUpdate() override;

  /// The box, in metres.
  Vec2 size{3, 1};
  Color color;
  /// Across each glyph.
  std::optional<VerticalGradient> gradient;
  /// A text material resource; null for plain lettering.
  MaterialPtr material;

 private:
  /// The glyphs that share a texture.
  struct Part {
    MeshPtr mesh;
    MaterialPtr material;
  };

  struct Paint {
    std::optional<VerticalGradient> gradient;
    MaterialPtr material;

    bool operator==(const Paint&) const = default;
  };

  void BuildParts();

  CachedLayout cache;
  Paint painted;
  std::vector<Part> parts;
};
