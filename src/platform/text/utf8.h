#pragma once

#include <string>
#include <string_view>

/// All text is UTF-8. A character is a code point, and bytes that form none read as U+FFFD.
namespace Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
/// In characters.
int Length(std::string_view text);
/// Without white space of any script at either end.
std::string_view Trim(std::string_view text);

bool IsSpace(char32_t character);
bool IsControl(char32_t character);
/// One character for one, the same in every culture.
char32_t ToUpper(char32_t character);

}  // namespace Utf8
