#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

class GpuTexture;

/// Pixels in memory, with straight alpha. Rows run from the bottom up.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(IVec2 dimensions, Color32 fill = {})
      : size(dimensions), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

  /// From `colorAt(x, y)`, which returns a `Color`.
  template <class ColorAt>
  static Bitmap Paint(IVec2 size, ColorAt&& colorAt) {
    Bitmap bitmap(size);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) bitmap.At(x, y) = Color32::From(colorAt(x, y));
    }
    return bitmap;
  }

  Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
  Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

  IVec2 size;
  std::vector<Color32> pixels;
};

/// The bytes of a PNG file.
std::string EncodePng(const Bitmap& bitmap);
std::optional<Bitmap> DecodePng(std::string_view bytes);
/// The bytes of a JPEG file, of quality 1 to 100.
std::string EncodeJpeg(const Bitmap& bitmap, int quality);

/// A picture that shaders can sample: they read linear, premultiplied colour. It goes to the GPU when first drawn.
/// As a resource it is the PNG file at its path.
class Texture {
 public:
  struct Sampling {
    bool smooth = true;
    bool repeat = false;
    bool mipmaps = true;
  };

  static std::shared_ptr<Texture> From(Bitmap bitmap, Sampling sampling);
  static std::shared_ptr<Texture> From(Bitmap bitmap);
  /// One byte of plain data for each texel, all zero, which shaders read as red.
  static std::shared_ptr<Texture> SingleChannel(IVec2 size);

  IVec2 Size() const { return dimensions; }
  void Replace(Bitmap bitmap);
  /// For a single-channel texture.
  void Write(IVec2 at, IVec2 size, std::span<const std::uint8_t> texels);

 private:
  friend class GpuTexture;

  IVec2 dimensions;
  Sampling filter;
  /// Let go of once the GPU has them.
  mutable std::vector<Color32> colors;
  std::vector<std::uint8_t> channel;
  /// The rows that the GPU has yet to get: from x up to, but without, y.
  mutable IVec2 staleRows;
  mutable std::shared_ptr<GpuTexture> gpu;
};

using TexturePtr = std::shared_ptr<Texture>;
