/*
 * Writes numbers, dates and capitals, and orders text, by the rules of a language, with ICU doing
 * the work. A `Culture` is a handle on shared `Rules`: numbers use the symbols read once when it
 * is built, while dates, capitals and sorting pass its locale to ICU at each call. Where ICU
 * fails, these fall back on something plain instead of reporting an error.
 */
#include "platform/text/culture.h"

#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unum.h>

#include <array>
#include <map>

#include "platform/system/application.h"
#include "platform/text/internal/composite_format.h"

namespace {

// ICU counts time in milliseconds, `time_t` on the usual platforms in seconds.
constexpr double MillisecondsPerSecond = 1000;

icu::UnicodeString FromUtf8(std::string_view text) { return icu::UnicodeString::fromUTF8(text); }

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string bytes;
  return text.toUTF8String(bytes);
}

std::optional<icu::Locale> KnownLocale(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(name, status);
  // The fonts have no other digits, and the separators must go with them.
  locale.setKeywordValue("numbers", "latn", status);
  // ICU calls do nothing once the status holds a failure, so one check covers both. A tag can be
  // well formed and still name a language that ICU has no code for.
  if (U_FAILURE(status) || *locale.getISO3Language() == '\0') return {};
  return locale;
}

NumberSymbols SymbolsOf(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols marks(locale, status);
  // ICU's C interface, whose pointer type closes the format on every way out.
  const icu::LocalUNumberFormatPointer format(unum_open(UNUM_DECIMAL, nullptr, 0, locale.getName(), nullptr, &status));
  NumberSymbols symbols;
  if (U_FAILURE(status)) return symbols;

  symbols.decimal = ToUtf8(marks.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
  symbols.group = ToUtf8(marks.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
  const int first = unum_getAttribute(format.getAlias(), UNUM_GROUPING_SIZE);
  const int others = unum_getAttribute(format.getAlias(), UNUM_SECONDARY_GROUPING_SIZE);
  if (first > 0) symbols.firstGroup = first;
  // Groups beyond the first may differ in size: Hindi has 3 and then 2, as in 12,34,567. Where no
  // second size is set, as in English, the first one repeats: 1,234,567.
  symbols.otherGroups = others > 0 ? others : symbols.firstGroup;
  return symbols;
}

}  // namespace

// The defaults serve a name that `KnownLocale` refuses.
struct Culture::Rules {
  icu::Locale locale = icu::Locale::getEnglish();
  NumberSymbols symbols;
};

Culture::Culture(std::string_view name) {
  const auto locale = KnownLocale(name);
  rules = std::make_shared<Rules>(locale ? Rules{*locale, SymbolsOf(*locale)} : Rules());
}

// Builds a culture at the first request for its name. A map's entries never move, so the
// references handed out stay valid as others are added.
const Culture& Culture::Named(std::string_view name) {
  static std::map<std::string, Culture, std::less<>> known;
  const auto found = known.find(name);
  return (found != known.end() ? found : known.emplace(name, Culture(name)).first)->second;
}

const Culture& Culture::Invariant() { return Named(""); }

const Culture& Culture::System() {
  // The system is asked once; a later change of its language shows only after a restart.
  static const Culture& system = Named(Application::SystemLocale());
  return system;
}

// The pattern is fixed, so the result is used without a check.
std::string Culture::Number(std::int64_t value) const { return *Format("{0:N0}", std::array{FormatArg(value)}); }

std::optional<std::string> Culture::Format(std::string_view pattern, std::span<const FormatArg> values) const {
  return FormatComposite(pattern, values, rules->symbols);
}

std::string Culture::Date(std::time_t time, std::string_view pattern) const {
  UErrorCode status = U_ZERO_ERROR;
  const icu::SimpleDateFormat format(FromUtf8(pattern), rules->locale, status);
  icu::UnicodeString text;
  // No time zone is set on the format, so ICU's default one applies.
  if (U_SUCCESS(status)) format.format(static_cast<double>(time) * MillisecondsPerSecond, text, nullptr, status);
  return U_SUCCESS(status) ? ToUtf8(text) : std::string(pattern);
}

// The language matters: Turkish turns i into a dotted capital. The length may change too, as
// German ß becomes SS.
std::string Culture::Upper(std::string_view text) const { return ToUtf8(FromUtf8(text).toUpper(rules->locale)); }

bool Culture::SortsBefore(std::string_view a, std::string_view b) const {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(rules->locale, status));
  if (U_FAILURE(status)) return a < b;
  // Accents count and case does not: "apple" and "Apple" are equal, so neither sorts before the
  // other.
  collator->setStrength(icu::Collator::SECONDARY);
  return collator->compareUTF8(a, b, status) == UCOL_LESS;
}
