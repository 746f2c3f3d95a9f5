#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory.");

/// Appends little-endian values to a string of bytes.
class ByteWriter {
 public:
  void Reserve(std::size_t size) { bytes.reserve(size); }

  void Byte(std::uint8_t value) { bytes.push_back(static_cast<char>(value)); }
  void Bool(bool value) { Byte(value ? 1 : 0); }
  void Int32(std::int32_t value) { Append(&value, sizeof value); }
  void Int64(std::int64_t value) { Append(&value, sizeof value); }
  void Float(float value) { Append(&value, sizeof value); }
  void Floats(std::span<const float> values) { Append(values.data(), values.size_bytes()); }
  void Count(std::size_t count) { Int32(static_cast<std::int32_t>(count)); }
  void Raw(std::string_view raw) { bytes.append(raw); }
  /// Its length in groups of seven bits, lowest first, then its bytes.
  void String(std::string_view text);

  /// A count, then the strings.
  template <class Range>
  void Strings(const Range& texts) {
    Count(texts.size());
    for (const auto& text : texts) String(text);
  }

  /// Replaces a count that was written earlier, when the writer had this size.
  void PatchCount(std::size_t at, std::size_t count);

  std::size_t Size() const { return bytes.size(); }
  std::string Take() && { return std::move(bytes); }

 private:
  void Append(const void* from, std::size_t size) { bytes.append(static_cast<const char*>(from), size); }

  std::string bytes;
};

/// Reads what a `ByteWriter` wrote, from bytes that it does not own and does not trust. After the first read that
/// cannot be met it has failed and gives only zeros and empties, so it is enough to ask once, at the end.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest(bytes) {}

  std::uint8_t Byte() { return Number<std::uint8_t>(); }
  bool Bool() { return Byte() != 0; }
  std::int32_t Int32() { return Number<std::int32_t>(); }
  std::int64_t Int64() { return Number<std::int64_t>(); }
  float Float() { return Number<float>(); }
  /// The number of elements that follow, each of at least that size. Fails when there is no room for them.
  std::size_t Count(std::size_t elementSize = 1);
  std::string_view Raw(std::size_t size);
  std::string String();
  std::vector<std::string> Strings();

  std::size_t Remaining() const { return rest.size(); }
  bool Failed() const { return failed; }
  /// For a value that could be read but makes no sense.
  void Fail();

 private:
  template <class T>
  T Number() {
    T value{};
    if (const std::string_view raw = Raw(sizeof value); !failed) std::memcpy(&value, raw.data(), sizeof value);
    return value;
  }

  std::string_view rest;
  bool failed = false;
};
