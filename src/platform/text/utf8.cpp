/*
 * Converts between UTF-8, code points and UTF-16 with ICU, and classifies characters. Decoding,
 * trimming and the UTF-16 reader all step through `Next`, so they agree on where a character ends
 * and on what malformed bytes become.
 */
#include "platform/text/utf8.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace Utf8 {

namespace {

/// Reads the character at a byte offset, and moves the offset past it.
char32_t Next(std::string_view text, std::size_t& offset) {
  // The offset must be inside the text. It moves by at least one byte even on malformed input, so
  // the callers' loops end.
  UChar32 character = 0;
  U8_NEXT_OR_FFFD(text.data(), offset, text.size(), character);
  return character;
}

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  for (std::size_t offset = 0; offset < text.size();) characters += Next(text, offset);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  // The unsafe append checks no bounds, so the text starts with room for the longest encoding of
  // every character and is cut to length afterwards.
  std::string text(characters.size() * U8_MAX_LENGTH, '\0');
  std::size_t length = 0;
  for (const char32_t character : characters) U8_APPEND_UNSAFE(text, length, character);
  text.resize(length);
  return text;
}

int Length(std::string_view text) { return static_cast<int>(Decode(text).size()); }

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (Utf16Reader reader(text); !reader.AtEnd(); reader.Advance()) units += reader.Unit();
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::u32string characters;
  for (std::size_t offset = 0; offset < units.size();) {
    UChar32 character = 0;
    U16_NEXT_OR_FFFD(units.data(), offset, units.size(), character);
    characters += static_cast<char32_t>(character);
  }
  return Encode(characters);
}

int Utf16Length(std::string_view text) {
  int length = 0;
  for (Utf16Reader reader(text); !reader.AtEnd(); reader.Advance()) ++length;
  return length;
}

void Utf16Reader::Advance() {
  // A pair takes two steps: the first moves to its second unit, the next reads on.
  if (++unitIndex == unitCount) Read();
}

void Utf16Reader::Read() {
  unitIndex = 0;
  // A count of zero is what `AtEnd` tests, so it must be set before the early return.
  unitCount = 0;
  if (next >= text.size()) return;
  const char32_t character = Next(text, next);
  U16_APPEND_UNSAFE(units, unitCount, character);
}

std::string_view Trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t start = offset;
    if (IsSpace(Next(text, offset))) continue;
    // `end` is zero only until the first character that is not a space. " a b " gives 1 and 4,
    // which keeps the inner space; a text of spaces alone gives an empty view.
    if (end == 0) begin = start;
    end = offset;
  }
  return text.substr(begin, end - begin);
}

bool IsSpace(char32_t character) { return u_isUWhiteSpace(static_cast<UChar32>(character)); }

bool IsControl(char32_t character) { return u_isISOControl(static_cast<UChar32>(character)); }

// The simple mapping leaves ß as it is, where a full one would give two letters.
char32_t ToUpper(char32_t character) { return u_toupper(static_cast<UChar32>(character)); }

}  // namespace Utf8
