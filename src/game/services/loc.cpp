/*
 * Finds the text for a key in the current language and fills in its values. Both the string table
 * and the current language are worked out at the first use and then kept, so no start-up call is
 * needed. The text functions all go through Lookup, while numbers, dates and capitals follow the
 * culture that belongs to the language. Changed is raised after a switch or a reload of the table.
 */
#include "game/services/loc.h"

#include <algorithm>

#include "game/progress/steam_manager.h"
#include "game/services/string_table.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/scene/resources.h"
#include "platform/system/application.h"
#include "platform/system/preferences.h"

namespace Loc {

// The first entry is also the fallback when no language can be determined. Unused places in the
// last column are empty and never match, because ForLocale stops before it would look for an empty
// name.
const std::array<Language, 12> All{{
    {"en", "English", "en-US", "english", {"en"}},
    {"tr", "Türkçe", "tr-TR", "turkish", {"tr"}},
    {"de", "Deutsch", "de-DE", "german", {"de"}},
    {"fr", "Français", "fr-FR", "french", {"fr"}},
    {"es", "Español", "es-ES", "spanish", {"es"}},
    {"pt-BR", "Português (Brasil)", "pt-BR", "brazilian", {"pt"}},
    {"pl", "Polski", "pl-PL", "polish", {"pl"}},
    {"ru", "Русский", "ru-RU", "russian", {"ru"}},
    {"ja", "日本語", "ja-JP", "japanese", {"ja"}},
    {"ko", "한국어", "ko-KR", "koreana", {"ko"}},
    {"zh-Hans", "简体中文", "zh-CN", "schinese", {"zh"}},
    {"zh-Hant", "繁體中文", "zh-TW", "tchinese", {"zh-Hant", "zh-TW", "zh-HK", "zh-MO"}},
}};

Event<> Changed;

namespace {

constexpr std::array<std::string_view, 7> LatinCodes{"en", "tr", "de", "fr", "es", "pt-BR", "pl"};
constexpr std::array<std::string_view, 4> CjkCodes{"ja", "ko", "zh-Hans", "zh-Hant"};

std::optional<StringTable> table;
// Null until CurrentLanguage is first called; afterwards it points into All.
const Language* current = nullptr;

bool Lists(std::span<const std::string_view> list, std::string_view name) {
  return std::ranges::find(list, name) != list.end();
}

const StringTable& EnsureTable() {
  if (table) return *table;
  const auto asset = Resources::Load<TextAsset>(TablePath);
  if (!asset) Log::Error("Loc: Resources/Localization/Strings.csv is missing");
  // A missing file leaves a table made from empty text in place, so the error is logged once and
  // not at every lookup.
  return table.emplace(asset ? std::string_view(asset->text) : "");
}

const std::string* Lookup(std::string_view key) { return EnsureTable().Lookup(key, Current()); }

// The store client's language goes before the system's. Null when neither is in the list.
const Language* FirstRun() {
  const auto steamName = SteamManager::GameLanguage();
  for (const Language& language : All) {
    if (steamName == language.Steam) return &language;
  }
  return ForLocale(Application::SystemLocale());
}

// Gives the suffix of the key to look up. Russian 21 is "one" but Polish 21 is "many", since
// Polish keeps "one" for exactly 1. In both, 22 is "few", while 12 and 112 are "many".
std::string_view PluralForm(int n) {
  const std::string_view code = Current();
  if (Cjk()) return "other";
  if (code == "fr" || code == "pt-BR") return n == 0 || n == 1 ? "one" : "other";
  if (code != "ru" && code != "pl") return n == 1 ? "one" : "other";

  const int units = n % 10;
  // Tells 10 to 19 in every hundred: for 112, 112 % 100 is 12, and 12 / 10 is 1.
  const bool teen = n % 100 / 10 == 1;
  if (code == "ru" ? units == 1 && !teen : n == 1) return "one";
  return units >= 2 && units <= 4 && !teen ? "few" : "many";
}

std::string Fill(std::string_view text, std::span<const FormatArg> values) {
  return Culture().Format(text, values).value_or(std::string(text));
}

}  // namespace

std::string T(std::string_view key) {
  const std::string* text = Lookup(key);
  return text ? *text : std::string(key);
}

bool Has(std::string_view key) { return Lookup(key) != nullptr; }

std::string Format(std::string_view key, std::span<const FormatArg> values) { return Fill(T(key), values); }

std::string FormatPlural(std::string_view key, int n, std::span<const FormatArg> values) {
  // A translation may lack the exact form, so "other" is tried next; after that the key itself
  // serves as the text.
  for (const std::string_view form : {PluralForm(n), std::string_view("other")}) {
    if (const std::string* text = Lookup(fmt::format("{}.{}", key, form))) return Fill(*text, values);
  }
  return Fill(key, values);
}

std::string N(std::int64_t value) { return Culture().Number(value); }

std::string Time(float seconds) {
  // Rounded down, so 59.9 seconds still reads 0:59. For 3725 the parts are 3725 / 3600 = 1, 62 %
  // 60 = 2 and 3725 % 60 = 5, giving 1:02:05.
  const int s = FloorToInt(seconds);
  if (s < 3600) return fmt::format("{}:{:02}", s / 60, s % 60);
  return fmt::format("{}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
}

std::string Date(std::time_t time) { return Culture().Date(time, T("format.date")); }

std::string Upper(std::string_view text) { return Culture().Upper(text); }

std::string_view Current() { return CurrentLanguage().Code; }

const Language& CurrentLanguage() {
  // A stored code that is not in the list gives null and ends up as English, without asking the
  // store or the system. A first-run choice is not stored, so it is made anew at each start until
  // SetLanguage is called.
  if (!current) current = Preferences::Has(PrefKey) ? Find(Preferences::GetString(PrefKey)) : FirstRun();
  if (!current) current = &All.front();
  return *current;
}

const ::Culture& Culture() { return ::Culture::Named(CurrentLanguage().CultureName); }

bool Cjk() { return Lists(CjkCodes, Current()); }

bool IsLatin(std::string_view code) { return Lists(LatinCodes, code); }

const Language* Find(std::string_view code) {
  const auto found = std::ranges::find(All, code, &Language::Code);
  return found == All.end() ? nullptr : &*found;
}

// Tries the whole name, then cuts it at the last dash and tries again. "pt-PT" becomes "pt" and
// finds Brazilian Portuguese. "zh-TW" matches Traditional Chinese before it could be cut to "zh",
// which means Simplified.
const Language* ForLocale(std::string_view locale) {
  while (!locale.empty()) {
    for (const Language& language : All) {
      if (Lists(language.System, locale)) return &language;
    }
    const std::size_t dash = locale.rfind('-');
    locale = locale.substr(0, dash == std::string_view::npos ? 0 : dash);
  }
  return nullptr;
}

void SetLanguage(std::string_view code) {
  const Language* language = Find(code);
  if (!language || code == Current()) return;
  // Set before the event is raised, so that subscribers who ask for texts get the new language.
  current = language;
  Preferences::SetString(PrefKey, code);
  Preferences::Save();
  Changed.Raise();
}

std::vector<std::string> Keys() { return EnsureTable().Keys(); }

std::optional<std::string> Raw(std::string_view key, std::string_view code) {
  const std::string* cell = EnsureTable().Cell(key, code);
  return cell ? std::optional(*cell) : std::nullopt;
}

void Reload() {
  // The next lookup builds the table again.
  table.reset();
  Changed.Raise();
}

// Unlike Reload, this tells no one: the subscribers themselves are dropped, and the language is
// determined afresh at its next use.
void ResetStatics() {
  table.reset();
  current = nullptr;
  Changed.Clear();
}

}  // namespace Loc
