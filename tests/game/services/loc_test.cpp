/*
 * Feeds small CSV tables to the text lookup and checks how cells are parsed, what a text falls
 * back to, which plural form a number takes and how the chosen language is kept. The fixture's
 * tests define the table as a resource, then reset the static state of Loc so that the new table
 * is read. That state outlives a test, so the fixture puts the asset file's table back at the end.
 */
#include "game/services/loc.h"

#include <gmock/gmock.h>

#include "game/services/string_table.h"
#include "platform/scene/node.h"
#include "platform/scene/resources.h"
#include "platform/system/files.h"
#include "platform/system/preferences.h"
#include "support/harness.h"

namespace {

using testing::ElementsAre;
using testing::Pointee;

class LocTest : public testing::Test {
 protected:
  static void UseTable(const std::optional<std::string>& csv) {
    Resources::Define<TextAsset>(std::string(Loc::TablePath),
                                 [csv] { return csv ? std::make_shared<TextAsset>(TextAsset{*csv}) : nullptr; });
    Loc::ResetStatics();
  }

  ~LocTest() override { UseTable(Files::ReadAsset("Localization/Strings.csv")); }

  Harness harness;
};

TEST(StringTable, ReadsQuotesCommentsAndRepeatedKeys) {
  // A quote may open inside a cell; up to the closing one, commas and line breaks are text and a
  // doubled quote stands for one. The indented #x is a key, while a # at the line's start makes a
  // comment. For the repeated key a, the later row wins.
  const StringTable table(
      "key, fr \r\n"
      "a,old\n\n  \n#comment,x\n #x,kept\r\n"
      "b,ab\"c,\"\"d\r\n\"e\n"
      "c\\n,one\\ntwo\n"
      " a ,new");
  EXPECT_THAT(table.Keys(), ElementsAre("#x", "a", "b", "c\\n"));
  EXPECT_THAT(table.Cell("#x", "fr"), Pointee(std::string("kept")));
  EXPECT_THAT(table.Cell("b", "fr"), Pointee(std::string("abc,\"d\r\ne")));
  EXPECT_THAT(table.Cell("c\\n", "fr"), Pointee(std::string("one\ntwo")));
  EXPECT_THAT(table.Lookup("a", "de"), Pointee(std::string("new"))) << "without English, the first column";
}

TEST_F(LocTest, FallsBackToEnglishAndThenToTheKey) {
  UseTable("key,de,en\nboth,{0:N0} Stück,x\nenglish,,only\nshort\nbad,{oops,x\n");
  Loc::SetLanguage("de");
  EXPECT_EQ(Loc::F("both", 1500), "1.500 Stück");
  EXPECT_EQ(Loc::T("english"), "only");
  EXPECT_EQ(Loc::T("short"), "short");
  EXPECT_FALSE(Loc::Has("short"));
  EXPECT_EQ(Loc::F("bad", 1), "{oops");
  // An empty cell and an absent one both fall back, yet Raw tells them apart.
  EXPECT_EQ(Loc::Raw("english", "de"), "");
  EXPECT_EQ(Loc::Raw("short", "de"), std::nullopt);
}

TEST_F(LocTest, AMissingTableIsReportedOnce) {
  UseTable(std::nullopt);
  EXPECT_EQ(Loc::T("a") + Loc::P("b", 2), "ab");
  EXPECT_THAT(harness.Logged(Log::Level::Error), ElementsAre("Loc: Resources/Localization/Strings.csv is missing"));
}

TEST_F(LocTest, PicksEachLanguagesPluralForm) {
  UseTable("key,en\nn.one,1\nn.few,f\nn.many,m\nn.other,o\nplain.other,{0} {1}\n");
  // Each letter of forms answers the number at its place in the list below: 21 takes "many" in
  // Polish and "one" in Russian. The texts come from the English column throughout; only the rule
  // changes.
  for (const auto& [code, forms] : {std::pair{"en", "o1ooooooo"},
                                    {"fr", "11ooooooo"},
                                    {"ja", "ooooooooo"},
                                    {"pl", "m1fmmmmfm"},
                                    {"ru", "m1fmmm1fm"}}) {
    Loc::SetLanguage(code);
    std::string picked;
    for (const int n : {0, 1, 2, 5, 11, 112, 21, 22, -1}) picked += Loc::P("n", n);
    EXPECT_EQ(picked, forms) << code;
  }
  // The language is still Russian, where 2 asks for "few"; this family lacks it, so "other" is
  // used.
  EXPECT_EQ(Loc::P("plain", 2, "more"), "2 more");
}

TEST_F(LocTest, RemembersTheChosenLanguage) {
  Preferences::SetString(Loc::PrefKey, "klingon");
  Loc::ResetStatics();
  EXPECT_EQ(Loc::Current(), "en");

  int changes = 0;
  Loc::Changed.Subscribe(Node::Create("Listener"), [&] { ++changes; });
  // Only the first ko counts: en is already current and elvish is unknown.
  for (const auto* code : {"en", "elvish", "ko", "ko"}) Loc::SetLanguage(code);
  EXPECT_EQ(changes, 1);

  Preferences::Load();
  Loc::ResetStatics();
  EXPECT_EQ(Loc::Current(), "ko");
}

TEST(Loc, MatchesSystemLocalesAndWritesPlayTimes) {
  for (const auto& [locale, code] :
       {std::pair{"pt-PT", "pt-BR"}, {"zh", "zh-Hans"}, {"zh-SG", "zh-Hans"}, {"zh-HK", "zh-Hant"}, {"de", "de"}}) {
    EXPECT_EQ(Loc::ForLocale(locale), Loc::Find(code)) << locale;
  }
  EXPECT_EQ(Loc::ForLocale("nl-NL"), nullptr);
  EXPECT_EQ(Loc::ForLocale(""), nullptr);

  // Fractions are cut, not rounded: 3599.9 stays 59:59 and gains no hour.
  for (const auto& [seconds, text] : {std::pair{61.5f, "1:01"}, {3599.9f, "59:59"}, {3725.f, "1:02:05"}}) {
    EXPECT_EQ(Loc::Time(seconds), text);
  }
}

}  // namespace
