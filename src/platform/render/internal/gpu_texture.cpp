/*
 * Sends textures to the GPU the first time they are bound. Colour pictures are premultiplied and
 * go up whole, with mipmaps if asked for; single-channel ones get empty storage in the constructor
 * and have their rows filled in by Bind. Bind also sends the rows that have gone stale since the
 * last time, so changes to a channel reach the GPU only through it.
 */
#include "platform/render/internal/gpu_texture.h"

#include <array>
#include <cmath>

#include "platform/render/internal/mipmaps.h"

namespace {

/// What each sRGB value becomes at each alpha. The GPU decodes before it filters, so the product is taken in linear
/// light.
using PremultiplyTable = std::array<std::array<std::uint8_t, 256>, 256>;

// Decodes, multiplies and encodes again. White at alpha 128 gives a linear 0.502, which encodes to
// 188 and not to 128.
PremultiplyTable MakePremultiplyTable() {
  PremultiplyTable table{};
  for (int value = 0; value < 256; ++value) {
    const float linear = SrgbToLinear(value / 255.0f);
    for (int alpha = 0; alpha < 256; ++alpha) {
      const float product = linear * (alpha / 255.0f);
      const float encoded = product <= 0.0031308f ? product * 12.92f : 1.055f * std::pow(product, 1 / 2.4f) - 0.055f;
      table[alpha][value] = static_cast<std::uint8_t>(RoundToInt(encoded * 255));
    }
  }
  return table;
}

void Premultiply(std::vector<Color32>& colors) {
  static const PremultiplyTable table = MakePremultiplyTable();
  for (Color32& color : colors) {
    const auto& scaled = table[color.a];
    color = {scaled[color.r], scaled[color.g], scaled[color.b], color.a};
  }
}

const Texture& White() {
  static const TexturePtr white =
      Texture::From(Bitmap({1, 1}, Color32::From(Colors::White)), {.smooth = false, .mipmaps = false});
  return *white;
}

/// Every level below the first, down to one texel.
void SendMipmaps(std::vector<Color32> colors, IVec2 size) {
  // Level 0 is already there, and each turn halves the previous level: 5 by 3 gives 2 by 1, then 1
  // by 1, and stops. A picture of one texel sends nothing.
  for (int level = 1; size != IVec2(1); ++level) {
    colors = HalfSize(colors, size);
    size = HalfSize(size);
    glTexImage2D(GL_TEXTURE_2D, level, GL_SRGB8_ALPHA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, colors.data());
  }
}

}  // namespace

void SetSampling(GLenum target, Texture::Sampling sampling) {
  const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
  const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // Software reads one mip level instead of blending two, which halves the lookups.
  const GLint mipFilter = Quality::Get().software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? mipFilter : filter);
  glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
}

GpuTexture::GpuTexture(const Texture& texture) {
  const IVec2 size = texture.Size();
  glBindTexture(GL_TEXTURE_2D, name);
  // Rows are packed tightly. By default GL expects each to start on a multiple of four bytes,
  // which would skew a one-byte channel of odd width.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  SetSampling(GL_TEXTURE_2D, texture.filter);
  if (!texture.channel.empty()) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, size.x, size.y);
    // Marks every row as stale, so that the Bind which made this object fills the new storage at
    // once.
    texture.staleRows = {0, size.y};
    return;
  }
  std::vector<Color32> colors = std::move(texture.colors);
  Premultiply(colors);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, colors.data());
  if (texture.filter.mipmaps) SendMipmaps(std::move(colors), size);
}

void GpuTexture::Bind(const Texture* texture, int unit) {
  const Texture& source = texture ? *texture : White();
  // The unit is chosen before the texture is made, because the constructor binds it as well and
  // would otherwise disturb another unit.
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!source.gpu) source.gpu = std::make_shared<GpuTexture>(source);
  glBindTexture(GL_TEXTURE_2D, source.gpu->name);

  // Takes the range and leaves it empty. Its end is exclusive: {4, 6} at a width of 32 sends two
  // rows, starting at byte 128.
  const IVec2 rows = std::exchange(source.staleRows, {});
  if (rows.x == rows.y || source.channel.empty()) return;
  const int width = source.Size().x;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, width, rows.y - rows.x, GL_RED, GL_UNSIGNED_BYTE,
                  source.channel.data() + rows.x * width);
}
