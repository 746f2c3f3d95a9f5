#pragma once

#include <string>
#include <string_view>

/// All text is UTF-8. A character is a code point, and bytes that form none read as U+FFFD.
namespace Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
/// In characters.
int Length(std::string_view text);

// UTF-16, in which other platforms measure and edit text: a character beyond U+FFFF is two code units there.
std::u16string ToUtf16(std::string_view text);
/// A code unit that is half of a pair but has no other half reads as U+FFFD.
std::string FromUtf16(std::u16string_view units);
int Utf16Length(std::string_view text);

/// Reads a text one UTF-16 code unit at a time, without copying it.
class Utf16Reader {
 public:
  explicit Utf16Reader(std::string_view source) : text(source) { Read(); }

  bool AtEnd() const { return unitCount == 0; }
  /// The unit under the reader; not at the end.
  char16_t Unit() const { return units[unitIndex]; }
  void Advance();

 private:
  void Read();

  std::string_view text;
  /// The byte after the character that is being read.
  std::size_t next = 0;
  char16_t units[2]{};
  int unitCount = 0;
  int unitIndex = 0;
};
/// Without white space of any script at either end.
std::string_view Trim(std::string_view text);

bool IsSpace(char32_t character);
bool IsControl(char32_t character);
/// One character for one, the same in every culture.
char32_t ToUpper(char32_t character);

}  // namespace Utf8
