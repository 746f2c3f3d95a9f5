#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/text/culture.h"

/// Every text that the player reads. A key gives the current language's text, else the English one, else itself.
/// Main thread only.
namespace Loc {

struct Language {
  std::string_view Code;
  std::string_view NativeName;
  std::string_view CultureName;
  /// The store client's name for it.
  std::string_view Steam;
  /// The beginnings of the system locales that choose it.
  std::array<std::string_view, 4> System;
};

inline constexpr std::string_view PrefKey = "KVL.language";
inline constexpr std::string_view TablePath = "Localization/Strings";
/// Between the parts of a line of details. It holds on to what comes before it, so no line begins with it.
inline constexpr std::string_view Dot = "\u00A0· ";

/// English first.
extern const std::array<Language, 12> All;
extern Event<> Changed;

std::string T(std::string_view key);
bool Has(std::string_view key);

/// A text that is not a valid format comes back as it is.
std::string Format(std::string_view key, std::span<const FormatArg> values);
/// `values` begins with `n`.
std::string FormatPlural(std::string_view key, int n, std::span<const FormatArg> values);

/// The key's text with {0}, {1}, … filled in.
template <class... Values>
std::string F(std::string_view key, const Values&... values) {
  return Format(key, std::array<FormatArg, sizeof...(Values)>{FormatArg(values)...});
}

/// The key's plural form for `n`, which is {0}; the other values follow it.
template <class... Values>
std::string P(std::string_view key, int n, const Values&... values) {
  return FormatPlural(key, n, std::array{FormatArg(n), FormatArg(values)...});
}

/// With the language's group separators.
std::string N(std::int64_t value);
/// A play time: 4:07 or 1:02:05.
std::string Time(float seconds);
/// In local time, by the Unicode date pattern that is the text of "format.date".
std::string Date(std::time_t time);
std::string Upper(std::string_view text);

/// The current language's code.
std::string_view Current();
const Language& CurrentLanguage();
const ::Culture& Culture();
/// Whether the current language is Japanese, Korean or Chinese.
bool Cjk();
bool IsLatin(std::string_view code);
const Language* Find(std::string_view code);
/// The language for a system locale such as "pt-PT", or null.
const Language* ForLocale(std::string_view locale);
/// Also saves the choice. Texts that are already on screen stay as they are.
void SetLanguage(std::string_view code);

/// In no particular order.
std::vector<std::string> Keys();
/// One cell of the table, without any fallback.
std::optional<std::string> Raw(std::string_view key, std::string_view code);
void Reload();
void ResetStatics();

}  // namespace Loc
