#pragma once

#include <memory>
#include <string_view>

#include "platform/render/texture.h"

/// A picture for canvases. As a resource it is the texture at its path, with the values of the file "<path>.sprite"
/// where there is one: a line "border LEFT BOTTOM RIGHT TOP" and a line "pixels-per-unit N".
struct Sprite {
  /// Texels to 100 reference pixels, unless a sprite says otherwise.
  static constexpr float DefaultPixelsPerUnit = 100;

  static std::shared_ptr<Sprite> From(TexturePtr texture);
  /// The resource loader.
  static std::shared_ptr<Sprite> Load(std::string_view path);

  TexturePtr texture;
  /// What slicing leaves unstretched, in texels: left, bottom, right, top.
  Vec4 border;
  float pixelsPerUnit = DefaultPixelsPerUnit;
};

using SpritePtr = std::shared_ptr<Sprite>;
