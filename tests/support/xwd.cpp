/*
 * Turns the bytes of an X window dump into a bitmap. DecodeXwd reads the header's big-endian
 * fields, refuses what it cannot read with an empty result, then skips the colour table and takes
 * each pixel apart by the header's masks.
 */
#include "support/xwd.h"

#include <bit>
#include <cstdint>

namespace {

/// The fields of the header that the pixels are read by, in the order of the file.
enum Field {
  HeaderSize = 0,
  Format = 2,
  Width = 4,
  Height = 5,
  ByteOrder = 7,
  BitsPerPixel = 11,
  BytesPerLine = 12,
  RedMask = 14,
  GreenMask = 15,
  BlueMask = 16,
  Colours = 19,
  Fields = 25
};
constexpr std::uint32_t ZPixmap = 2;
constexpr std::size_t ColourEntry = 12;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

// Puts the bytes together from the most significant down, whichever end the file starts with: 56
// 34 12 with the least significant first gives 0x123456.
std::uint32_t PixelAt(std::string_view bytes, std::size_t at, std::size_t size, bool mostSignificantFirst) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const auto byte = static_cast<std::uint8_t>(bytes[at + (mostSignificantFirst ? i : size - 1 - i)]);
    value = value << 8 | byte;
  }
  return value;
}

std::uint8_t Channel(std::uint32_t pixel, std::uint32_t mask) {
  // The mask's trailing zeros are the shift: 0x123456 under the mask 0xFF00 gives 0x34. A mask of
  // zero would mean a shift by 32, which is undefined for this type, so it yields 0.
  return mask ? static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask)) : 0;
}

}  // namespace

std::optional<Bitmap> DecodeXwd(std::string_view bytes) {
  // 25 fields of four bytes each: anything under 100 bytes has no whole header.
  if (bytes.size() < Fields * 4) return std::nullopt;
  const auto field = [&](Field f) { return BigEndian(bytes, static_cast<std::size_t>(f) * 4); };
  const std::uint32_t bits = field(BitsPerPixel);
  if (field(Format) != ZPixmap || (bits != 24 && bits != 32)) return std::nullopt;
  // A size of 2^31 or more turns negative in the cast and is refused below.
  const IVec2 size(static_cast<int>(field(Width)), static_cast<int>(field(Height)));
  const std::size_t line = field(BytesPerLine);
  // The pixels come after the header and its colour table, which is skipped even though the masks
  // alone decide the colours.
  const std::size_t start = field(HeaderSize) + field(Colours) * ColourEntry;
  if (size.x <= 0 || size.y <= 0 || line < size.x * (bits / 8) || bytes.size() < start + line * size.y) {
    return std::nullopt;
  }
  Bitmap bitmap(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Rows are a whole line apart, which may be more than the pixels need, since a line can end
      // in padding.
      const std::size_t at = start + line * static_cast<std::size_t>(y) + static_cast<std::size_t>(x) * (bits / 8);
      const std::uint32_t pixel = PixelAt(bytes, at, bits / 8, field(ByteOrder) != 0);
      // The file's top row goes to the bitmap's last: with a height of 240, y = 0 lands in row
      // 239.
      bitmap.At(x, size.y - 1 - y) = {Channel(pixel, field(RedMask)), Channel(pixel, field(GreenMask)),
                                      Channel(pixel, field(BlueMask)), 255};
    }
  }
  return bitmap;
}
