/*
 * Expands a pattern with numbered holes into text. FormatComposite copies the literal parts and
 * hands each hole to Fill, which splits it into index, width and format, has Write turn the value
 * into text, and pads the result. A formatted number passes three stages: ParseShape reads the
 * format, Fixed rounds to plain digits with a point, and Dress trims, pads, groups and adds the
 * symbols. A hole that cannot be read makes the whole call return nothing.
 */
#include "platform/text/internal/composite_format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/strings.h"
#include "platform/text/utf8.h"

namespace {

/// Digit counts and widths beyond this are taken for mistakes.
constexpr int MaxCount = 99;
constexpr int DefaultDecimals = 2;
constexpr std::string_view PictureDigits = "0#";

struct NumberShape {
  int leastWhole = 1;
  int leastDecimals = 0;
  int mostDecimals = 0;
  bool grouped = false;
  std::string_view prefix;
  std::string_view suffix;
};

std::optional<int> ParseCount(std::string_view text) {
  const auto count = ParseInt(text);
  return count && *count >= -MaxCount && *count <= MaxCount ? count : std::nullopt;
}

// Without a count, N and F take two decimals and D one whole digit. D3 writes 7 as 007, and rounds
// a fraction away.
std::optional<NumberShape> ParseStandard(char letter, std::string_view digits) {
  const auto count = digits.empty() ? (letter == 'D' ? 1 : DefaultDecimals) : ParseCount(digits);
  if (!count || *count < 0) return {};
  if (letter == 'D') return NumberShape{.leastWhole = *count};
  return NumberShape{.leastDecimals = *count, .mostDecimals = *count, .grouped = letter == 'N'};
}

std::optional<NumberShape> ParseShape(std::string_view format) {
  const char letter = static_cast<char>(Utf8::ToUpper(static_cast<unsigned char>(format[0])));
  if (letter == 'N' || letter == 'F' || letter == 'D') return ParseStandard(letter, format.substr(1));

  // What stands before the first 0 or # and after the last is literal. "#,##0.0# m" asks for
  // groups, at least one whole digit, one or two decimals, and " m" at the end.
  const std::size_t begin = format.find_first_of(PictureDigits);
  if (begin == std::string_view::npos) return {};
  const std::size_t end = format.find_last_of(PictureDigits) + 1;
  const std::string_view picture = format.substr(begin, end - begin);
  const std::string_view whole = picture.substr(0, picture.find('.'));
  const std::string_view decimals = picture.substr(whole.size());
  const auto count = [](std::string_view part, char c) { return static_cast<int>(std::ranges::count(part, c)); };
  return NumberShape{.leastWhole = count(whole, '0'),
                     .leastDecimals = count(decimals, '0'),
                     .mostDecimals = count(decimals, '0') + count(decimals, '#'),
                     .grouped = count(whole, ',') > 0,
                     .prefix = format.substr(0, begin),
                     .suffix = format.substr(end)};
}

std::string Fixed(std::int64_t value, int decimals) { return fmt::format("{}.{}", value, std::string(decimals, '0')); }

/// Rounds the number as it would be written, so that 1.005 goes up although its binary value lies just below.
template <std::floating_point T>
std::string Fixed(T value, int decimals) {
  const std::string written = fmt::format("{}", value);
  double exact = 0;
  std::from_chars(written.data(), written.data() + written.size(), exact);
  // One step away from zero lifts an exact half over the edge, so 0.125 to two decimals gives
  // 0.13. Zero stays where it is, as twice zero is zero.
  return fmt::format("{:#.{}f}", std::nextafter(exact, 2 * exact), decimals);
}

std::string Grouped(std::string digits, const NumberSymbols& symbols) {
  // Works from the right, so an insertion never shifts the places still to come. With groups of 3
  // and then 2, 1234567 is cut at 4 and at 2 and becomes 12,34,567. Stopping at 0 keeps a
  // separator from leading the number. The later group size must be positive for the loop to
  // advance.
  for (int at = static_cast<int>(digits.size()) - symbols.firstGroup; at > 0; at -= symbols.otherGroups) {
    digits.insert(at, symbols.group);
  }
  return digits;
}

/// `plain` is of the form [-]digits[.digits].
std::string Dress(std::string_view plain, const NumberShape& shape, const NumberSymbols& symbols) {
  const bool negative = plain.starts_with('-');
  if (negative) plain.remove_prefix(1);
  // A number that was rounded to nothing loses its sign: -0.001 arrives as -0.00 with two decimals
  // and is written 0.00.
  const bool zero = plain.find_first_not_of("0.") == std::string_view::npos;

  std::string whole(plain.substr(0, plain.find('.')));
  // Without a point, the place after it would lie past the end, where substr throws; the minimum
  // yields no decimals instead.
  std::string decimals(plain.substr(std::min(whole.size() + 1, plain.size())));
  while (std::ssize(decimals) > shape.leastDecimals && decimals.back() == '0') decimals.pop_back();
  // Zeros are added before grouping, so that they are grouped too: 12 in the picture "0,000"
  // becomes 0012, then 0,012.
  whole.insert(0, std::max<std::ptrdiff_t>(shape.leastWhole - std::ssize(whole), 0), '0');
  return fmt::format("{}{}{}{}{}{}", negative && !zero ? "-" : "", shape.prefix,
                     shape.grouped ? Grouped(whole, symbols) : whole, decimals.empty() ? "" : symbols.decimal, decimals,
                     shape.suffix);
}

template <class T>
std::optional<std::string> Write(T value, std::string_view format, const NumberSymbols& symbols) {
  // A text ignores its format, even one that would be malformed for a number.
  if constexpr (std::same_as<T, std::string_view>) {
    return std::string(value);
  } else {
    // Without a format, a number keeps just the digits that it has.
    if (format.empty()) return Dress(fmt::format("{}", value), {.leastDecimals = MaxCount}, symbols);
    const auto shape = ParseShape(format);
    if (!shape) return {};
    // Rounds to the most decimals allowed, then lets Dress drop zeros down to the least: in
    // "0.0#", 1.5 passes through 1.50 and ends as 1.5.
    return Dress(Fixed(value, shape->mostDecimals), *shape, symbols);
  }
}

/// Cuts the text at a mark, and returns what followed it.
std::optional<std::string_view> CutAt(std::string_view& text, char mark) {
  const std::size_t at = text.find(mark);
  if (at == std::string_view::npos) return {};
  const std::string_view rest = text.substr(at + 1);
  text = text.substr(0, at);
  return rest;
}

/// `hole` is what stands between the braces.
std::optional<std::string> Fill(std::string_view hole, std::span<const FormatArg> values,
                                const NumberSymbols& symbols) {
  // The format is cut off first because it may hold commas of its own: "0,8:#,##0" leaves "0,8",
  // which then splits into index 0 and width 8.
  const std::string_view format = CutAt(hole, ':').value_or("");
  const auto width = ParseCount(CutAt(hole, ',').value_or("0"));
  const auto index = ParseCount(hole);
  if (!width || !index || *index < 0 || *index >= std::ssize(values)) return {};

  const auto text = std::visit([&](auto value) { return Write(value, format, symbols); }, values[*index].value);
  if (!text) return {};
  // A positive width pads on the left and a negative one on the right. A text that is already
  // longer is left whole.
  const std::string padding(std::max(std::abs(*width) - Utf8::Length(*text), 0), ' ');
  return *width < 0 ? *text + padding : padding + *text;
}

}  // namespace

std::optional<std::string> FormatComposite(std::string_view pattern, std::span<const FormatArg> values,
                                           const NumberSymbols& symbols) {
  std::string result;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char c = pattern[at];
    if (c != '{' && c != '}') {
      result += c;
    } else if (pattern.substr(at + 1).starts_with(c)) {
      result += pattern[at++];
    } else {
      // The hole ends at the first closing brace, so a format cannot contain one. A single closing
      // brace outside a hole is malformed.
      const std::size_t close = pattern.find('}', at);
      if (c == '}' || close == std::string_view::npos) return {};
      const auto filled = Fill(pattern.substr(at + 1, close - at - 1), values, symbols);
      if (!filled) return {};
      result += *filled;
      at = close;
    }
  }
  return result;
}
