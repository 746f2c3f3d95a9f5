/*
 * Checks the game's own text table against the rules of its languages, against the keys that the
 * source code and the progress lists name, and against generated notes. Helpers take the numbered
 * places and the plural ending out of a text or key, and scan the source tree for literal keys.
 * Most checks read cells through Loc::Raw, since the usual lookup would hide a gap behind English
 * or the key.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unicode/uchar.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "game/progress/progress.h"
#include "game/services/loc.h"
#include "platform/text/utf8.h"
#include "support/harness.h"
#include "world/definition/world_gen.h"

namespace {

/// The numbered places of a text, such as {0} and {1:N0}, by number.
std::set<std::string> Places(std::string_view text) {
  // Only the number is captured, so {1} and {1:N0} count as the same place.
  static const std::regex Place(R"(\{(\d+)(:[^}]*)?\})");
  std::set<std::string> places;
  // The iterators below point into this string, so it has to outlive the loop.
  const std::string copy(text);
  for (auto match = std::sregex_iterator(copy.begin(), copy.end(), Place); match != std::sregex_iterator(); ++match) {
    places.insert((*match)[1]);
  }
  return places;
}

/// The last word of a plural family's key, or empty for a key of its own.
std::string_view PluralForm(std::string_view key) {
  for (const std::string_view form : {".one", ".few", ".many", ".other"}) {
    if (key.ends_with(form)) return form;
  }
  return {};
}

/// Every literal key that the game's code hands to the texts, as `Loc::T("hud.money")` does.
std::set<std::string> KeysInTheCode() {
  // The capture runs to the first semicolon on the line, so both keys of a conditional and those
  // of nested calls are found. Lines are read one by one, so a key that stands on the line after
  // its call is not.
  static const std::regex Call(R"(Loc::[TFP]\(([^;]*))");
  // A key needs at least one dot, which keeps plain words among the arguments out.
  static const std::regex Literal(R"re("([a-z][a-z0-9_]*(\.[A-Za-z0-9_]+)+)")re");
  std::set<std::string> keys;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TARNHOLT_SOURCE_DIR)) {
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      for (auto call = std::sregex_iterator(line.begin(), line.end(), Call); call != std::sregex_iterator(); ++call) {
        const std::string arguments = (*call)[1];
        for (auto key = std::sregex_iterator(arguments.begin(), arguments.end(), Literal);
             key != std::sregex_iterator(); ++key) {
          keys.insert((*key)[1]);
        }
      }
    }
  }
  return keys;
}

class Strings : public testing::Test {
 protected:
  Harness harness;
};

TEST_F(Strings, KeepOneLetterWordsDashesAndDotsWithTheWordBefore) {
  // Polish and Russian leave no word of one letter at a line's end; no line begins with a dash or a dot.
  for (const Loc::Language& language : Loc::All) {
    for (const std::string& key : Loc::Keys()) {
      // Decoding makes each element a whole character; a dash takes several bytes in UTF-8 and
      // could not be compared as one. Only the ordinary space is refused below, so a no-break
      // space before the mark passes.
      const std::u32string text = Utf8::Decode(Loc::Raw(key, language.Code).value_or(""));
      for (std::size_t at = 1; at < text.size(); ++at) {
        const bool mark = text[at] == U'—' || text[at] == U'–' || text[at] == U'·';
        EXPECT_FALSE(mark && text[at - 1] == U' ') << key << ' ' << language.Code;
      }
      if (language.Code != "pl" && language.Code != "ru") continue;
      // Written as at + 1, because size() - 1 would wrap round to a huge number for an empty text.
      for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        // In "w domu" with an ordinary space, the w starts the text, is a letter and has a space
        // after it, so it is reported.
        const bool wordStart = at == 0 || !u_isalpha(static_cast<UChar32>(text[at - 1]));
        const bool alone = wordStart && u_isalpha(static_cast<UChar32>(text[at])) && text[at + 1] == U' ';
        EXPECT_FALSE(alone) << key << ' ' << language.Code << ' ' << Utf8::Encode(text.substr(at, 12));
      }
    }
  }
}

TEST_F(Strings, EveryKeyIsWrittenInEveryLanguageWithTheSamePlaces) {
  for (const std::string& key : Loc::Keys()) {
    const std::optional<std::string> english = Loc::Raw(key, "en");
    // The rest of the round dereferences the English text, so the test ends here without it.
    ASSERT_TRUE(english) << key;
    for (const Loc::Language& language : Loc::All) {
      const std::optional<std::string> text = Loc::Raw(key, language.Code);
      ASSERT_TRUE(text && !text->empty()) << key << " in " << language.Code;
      std::set<std::string> wanted = Places(*english);
      // "one apple" may spell its number out.
      if (!PluralForm(key).empty()) wanted.insert("0");
      std::set<std::string> given = Places(*text);
      if (!PluralForm(key).empty()) given.insert("0");
      EXPECT_EQ(given, wanted) << key << " in " << language.Code << ": " << *text;
    }
  }
}

/// The plural forms that a language's texts choose among; "other" is where every language falls back.
std::vector<std::string_view> FormsOf(std::string_view code) {
  // "other" is demanded here too, although whole numbers in these two languages choose among the
  // first three.
  if (code == "ru" || code == "pl") return {"one", "few", "many", "other"};
  if (code == "ja" || code == "ko" || code.starts_with("zh")) return {"other"};
  return {"one", "other"};
}

TEST_F(Strings, EveryPluralFamilyHasTheFormsThatItsLanguagesAskFor) {
  std::set<std::string> families;
  for (const std::string& key : Loc::Keys()) {
    if (const std::string_view form = PluralForm(key); !form.empty())
      families.insert(key.substr(0, key.size() - form.size()));
  }
  // An empty set would let the loops below pass without checking anything.
  ASSERT_FALSE(families.empty());
  for (const std::string& family : families) {
    for (const Loc::Language& language : Loc::All) {
      for (const std::string_view form : FormsOf(language.Code)) {
        // The language's own cell: a missing one would pass here through the English fallback.
        const std::optional<std::string> text = Loc::Raw(fmt::format("{}.{}", family, form), language.Code);
        EXPECT_TRUE(text && !text->empty()) << family << " lacks its " << form << " form in " << language.Code;
      }
    }
  }
}

TEST_F(Strings, EveryKeyThatTheCodeNamesIsInTheTable) {
  const std::set<std::string> keys = KeysInTheCode();
  // Guards against a scan that finds next to nothing, such as one of a wrong directory, and so
  // passes.
  ASSERT_GT(keys.size(), 100u);
  for (const std::string& key : keys) {
    // Plural calls name the family alone, so "n" is also accepted when the table holds "n.other".
    EXPECT_TRUE(Loc::Has(key) || Loc::Has(key + ".other")) << key;
  }
}

TEST_F(Strings, EveryUpgradeSupplyAndGroupHasItsWords) {
  // These keys are put together at run time, so the scan for literals cannot see them.
  std::vector<std::string> keys;
  for (const Progress::Upgrade& upgrade : Progress::Upgrades) {
    keys.push_back(fmt::format("upgrade.{}.name", upgrade.key));
    keys.push_back(fmt::format("upgrade.{}.desc", upgrade.key));
  }
  for (const Progress::ShopItem& item : Progress::Items) {
    keys.push_back(fmt::format("item.{}.name", item.key));
    keys.push_back(fmt::format("item.{}.desc", item.key));
  }
  for (const std::string_view group : Progress::Groups) keys.push_back(fmt::format("group.{}", group));
  for (const std::string_view group : Progress::ShopGroups) keys.push_back(fmt::format("group.{}", group));
  for (const std::string& key : keys) EXPECT_TRUE(Loc::Has(key)) << key;
}

TEST_F(Strings, AGeneratedNoteNeverShowsAKeyInAnyLanguage) {
  // Matches lower-case words joined by a dot without a space, as in "note.number". An unknown key
  // is shown as itself, so a missing text would turn up in this shape.
  static const std::regex Key(R"(\b[a-z_]+\.[a-z_]+(\.[a-z0-9_]+)*\b)");
  for (const Loc::Language& language : Loc::All) {
    // Chosen before the worlds are made, as the notes' words are read from the finished
    // definition.
    Loc::SetLanguage(language.Code);
    for (int seed = 1; seed <= 12; ++seed) {
      const WorldDefPtr world = WorldGen::Make(seed);
      for (const NoteDef& note : world->notes) {
        for (const std::string& words : {note.author, note.title, note.text}) {
          EXPECT_FALSE(std::regex_search(words, Key)) << language.Code << ", seed " << seed << ": " << words;
        }
      }
    }
  }
}

}  // namespace
