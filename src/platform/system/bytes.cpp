/*
 * Implements a byte format in which strings carry a variable-length size and lists a 32-bit count.
 * The reads here end in `Raw`, so running short empties the reader and later reads give zeros.
 */
#include "platform/system/bytes.h"

namespace {

constexpr int GroupBits = 7;
constexpr std::uint8_t MoreGroups = 1 << GroupBits;
constexpr int LengthBits = 32;

}  // namespace

void ByteWriter::String(std::string_view text) {
  std::size_t length = text.size();
  // A length of 300 goes out as 172, then 2: its low seven bits, 44, with the top bit set, then
  // 300 >> 7.
  for (; length >= MoreGroups; length >>= GroupBits) Byte(static_cast<std::uint8_t>(length | MoreGroups));
  Byte(static_cast<std::uint8_t>(length));
  Raw(text);
}

void ByteWriter::PatchCount(std::size_t at, std::size_t count) {
  const auto value = static_cast<std::int32_t>(count);
  std::memcpy(&bytes[at], &value, sizeof value);
}

std::size_t ByteReader::Count(std::size_t elementSize) {
  const std::int32_t count = Int32();
  // Dividing cannot overflow as a product could; `elementSize` must not be zero.
  if (count < 0 || static_cast<std::size_t>(count) > rest.size() / elementSize) Fail();
  return failed ? 0 : count;
}

std::string_view ByteReader::Raw(std::size_t size) {
  if (size > rest.size()) Fail();
  const std::string_view raw = rest.substr(0, size);
  rest.remove_prefix(raw.size());
  return raw;
}

std::string ByteReader::String() {
  std::uint64_t length = 0;
  // At most five groups, at shifts 0 to 28. Once failed, `Byte` gives 0, which ends the loop.
  for (int shift = 0; shift < LengthBits; shift += GroupBits) {
    const std::uint8_t group = Byte();
    length |= static_cast<std::uint64_t>(group % MoreGroups) << shift;
    if (group < MoreGroups) return std::string(Raw(length));
  }
  Fail();
  return {};
}

std::vector<std::string> ByteReader::Strings() {
  std::vector<std::string> texts;
  for (std::size_t left = Count(); left > 0 && !failed; --left) texts.push_back(String());
  return texts;
}

void ByteReader::Fail() {
  failed = true;
  rest = {};
}
