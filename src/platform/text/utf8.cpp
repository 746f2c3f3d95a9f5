#include "platform/text/utf8.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace Utf8 {

namespace {

/// Reads the character at a byte offset, and moves the offset past it.
char32_t Next(std::string_view text, std::size_t& offset) {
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
  std::string text(characters.size() * U8_MAX_LENGTH, '\0');
  std::size_t length = 0;
  for (const char32_t character : characters) U8_APPEND_UNSAFE(text, length, character);
  text.resize(length);
  return text;
}

int Length(std::string_view text) { return static_cast<int>(Decode(text).size()); }

std::string_view Trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t start = offset;
    if (IsSpace(Next(text, offset))) continue;
    if (end == 0) begin = start;
    end = offset;
  }
  return text.substr(begin, end - begin);
}

bool IsSpace(char32_t character) { return u_isUWhiteSpace(static_cast<UChar32>(character)); }

bool IsControl(char32_t character) { return u_isISOControl(static_cast<UChar32>(character)); }

char32_t ToUpper(char32_t character) { return u_toupper(static_cast<UChar32>(character)); }

}  // namespace Utf8
