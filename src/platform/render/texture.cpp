/*
 * Converts between bitmaps and image files through stb, and holds the texels of textures in main
 * memory. Bitmaps start with their bottom row, so rows are flipped once on the way out and once on
 * the way in. A texture has either colours or a single channel; only the latter can be written in
 * part, and it notes which rows have changed.
 */
#include "platform/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cassert>

namespace {

// stb reads and writes the pixels as raw bytes, so `Color32` must stay one byte per channel, in
// the order red, green, blue, alpha.
constexpr int Channels = sizeof(Color32);

/// Image files list their rows from the top down.
void FlipRows(Bitmap& bitmap) {
  // With 5 rows it swaps 0 with 4 and 1 with 3, and the middle one stays.
  for (int low = 0, high = bitmap.size.y - 1; low < high; ++low, --high) {
    std::swap_ranges(&bitmap.At(0, low), &bitmap.At(0, low + 1), &bitmap.At(0, high));
  }
}

// stb may hand over a file in several pieces, so each is added to the end.
void Append(void* to, void* data, int size) {
  static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
}

}  // namespace

std::string EncodePng(const Bitmap& bitmap) {
  Bitmap flipped = bitmap;
  FlipRows(flipped);
  std::string bytes;
  stbi_write_png_to_func(Append, &bytes, bitmap.size.x, bitmap.size.y, Channels, flipped.pixels.data(), 0);
  return bytes;
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
  Bitmap flipped = bitmap;
  FlipRows(flipped);
  std::string bytes;
  // Quality runs from 1 to 100. Alpha is lost, as JPEG has none.
  stbi_write_jpg_to_func(Append, &bytes, bitmap.size.x, bitmap.size.y, Channels, flipped.pixels.data(), quality);
  return bytes;
}

std::optional<Bitmap> DecodePng(std::string_view bytes) {
  Bitmap bitmap;
  // Asking for `Channels` makes stb convert grey or opaque images too, so the cast below fits any
  // file.
  stbi_uc* decoded =
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                            &bitmap.size.x, &bitmap.size.y, nullptr, Channels);
  if (!decoded) return std::nullopt;
  const auto* pixels = reinterpret_cast<const Color32*>(decoded);
  // Widened before multiplying, so that the product is not worked out as an int.
  bitmap.pixels.assign(pixels, pixels + static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y);
  stbi_image_free(decoded);
  FlipRows(bitmap);
  return bitmap;
}

TexturePtr Texture::From(Bitmap bitmap, Sampling sampling) {
  auto texture = std::make_shared<Texture>();
  texture->filter = sampling;
  texture->Replace(std::move(bitmap));
  return texture;
}

TexturePtr Texture::From(Bitmap bitmap) { return From(std::move(bitmap), {}); }

TexturePtr Texture::SingleChannel(IVec2 size) {
  auto texture = std::make_shared<Texture>();
  texture->dimensions = size;
  texture->filter.mipmaps = false;
  texture->channel.resize(static_cast<std::size_t>(size.x) * size.y);
  return texture;
}

void Texture::Replace(Bitmap bitmap) {
  dimensions = bitmap.size;
  colors = std::move(bitmap.pixels);
  // An empty channel marks a texture of colours, which `Write` does not accept.
  channel.clear();
  gpu.reset();
}

void Texture::Write(IVec2 at, IVec2 size, std::span<const std::uint8_t> texels) {
  assert(!channel.empty() && at.x + size.x <= dimensions.x && at.y + size.y <= dimensions.y);
  for (int row = 0; row < size.y; ++row) {
    // In a texture 8 wide, a block at (2, 3) starts at texel 3 * 8 + 2 = 26.
    std::copy_n(texels.data() + row * size.x, size.x, channel.data() + (at.y + row) * dimensions.x + at.x);
  }
  const IVec2 rows(at.y, at.y + size.y);
  const bool noneStale = staleRows.x == staleRows.y;
  // One range covers all changes, its end excluded: rows 2 to 4 and 10 to 12 merge into 2 to 12.
  // An empty range is replaced, not merged, or its ends would stretch the new one.
  staleRows = noneStale ? rows : IVec2(std::min(staleRows.x, rows.x), std::max(staleRows.y, rows.y));
}
