#pragma once

#include "platform/render/internal/gl.h"
#include "platform/render/texture.h"

/// The GPU's copy of a texture.
class GpuTexture {
 public:
  /// Binds a texture to a unit, sending whatever the GPU lacks of it. Null is plain white.
  static void Bind(const Texture* texture, int unit);

  explicit GpuTexture(const Texture& texture);

 private:
  GlObject name{GlObject::Kind::Texture};
};

/// Sets how the texture that is bound to a target is sampled.
void SetSampling(GLenum target, Texture::Sampling sampling);
