/*
 * Trims, splits and parses text through views, without copying it. Both number parsers share one
 * template, which succeeds only if the whole trimmed text is a number.
 */
#include "platform/core/strings.h"

#include <charconv>
#include <cmath>

namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // `from_chars` refuses a leading plus, so it is dropped here, but "+-5" is left to fail.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view Space = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(Space);
  if (first == std::string_view::npos) return {};
  // The end is sure to be found, as some character is not a space.
  return text.substr(first, text.find_last_not_of(Space) + 1 - first);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest after the last separator, possibly empty: "a," gives "a" and "".
  pieces.push_back(text);
  return pieces;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const auto number = Parse<float>(text);
  // `from_chars` also reads "inf" and "nan", which are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}
