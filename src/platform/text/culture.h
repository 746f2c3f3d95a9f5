#pragma once

#include <concepts>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// One value for `Culture::Format`. It only views a text, so it must not outlive the call that it is made for.
struct FormatArg {
  template <std::integral T>
  FormatArg(T number) : value(static_cast<std::int64_t>(number)) {}
  FormatArg(float number) : value(number) {}
  FormatArg(double number) : value(number) {}
  template <std::convertible_to<std::string_view> T>
  FormatArg(const T& text) : value(std::string_view(text)) {}

  std::variant<std::int64_t, float, double, std::string_view> value;
};

/// How a language and region write numbers, dates and capitals. Main thread only.
class Culture {
 public:
  /// By a tag such as "pt-BR"; the invariant culture when the tag is unknown.
  static const Culture& Named(std::string_view name);
  /// Writes 1,234.5.
  static const Culture& Invariant();
  /// The user's own, whatever language the game is set to.
  static const Culture& System();

  /// With group separators.
  std::string Number(std::int64_t value) const;
  /// Fills placeholders of the form {index[,width][:format]}; doubled braces are literal. A number's format is "N", "F"
  /// or "D" with a count of digits, or a picture such as "00", "0.0#" or "#,##0". Halves round away from zero.
  /// Nothing when the pattern is malformed or names a value that is not there.
  std::optional<std::string> Format(std::string_view pattern, std::span<const FormatArg> values) const;
  /// In local time, by a Unicode date pattern such as "d MMM yyyy, HH:mm".
  std::string Date(std::time_t time, std::string_view pattern) const;

  std::string Upper(std::string_view text) const;
  /// Alphabetical order, whatever the case.
  bool SortsBefore(std::string_view a, std::string_view b) const;

 private:
  struct Rules;

  explicit Culture(std::string_view name);

  std::shared_ptr<const Rules> rules;
};
