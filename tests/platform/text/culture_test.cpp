/*
 * Checks number, date and case rules of several cultures, the refusal of bad patterns, and UTF-8
 * decoding. Format gives back text, or nothing at all if any part of the pattern is malformed.
 */
#include "platform/text/culture.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/text/utf8.h"

TEST(Culture, FillsPlaceholders) {
  struct Case {
    std::string_view culture, pattern;
    FormatArg value;
    std::string_view expected;
  };
  const Case cases[] = {
      {"en-US", "{{{0}}} and {0}", "it", "{it} and it"},
      {"en-US", "{0}", 1200, "1200"},
      {"en-US", "{0:N0}", std::int64_t{-9007199254740993}, "-9,007,199,254,740,993"},
      {"de-DE", "{0:N1}", 1234.56, "1.234,6"},
      {"es-ES", "{0:N0}", 1500, "1.500"},
      {"fr-FR", "{0:N0}", 1500, "1\u202F500"},
      {"en-IN", "{0:N0}", 12345678, "1,23,45,678"},
      {"no such culture", "{0:N0}", 1500, "1,500"},
      {"de-DE", "{0}", 0.1f, "0,1"},
      {"en-US", "{0:00}", 7, "07"},
      {"en-US", "{0:0}", 2.5f, "3"},
      {"en-US", "{0:0.00}", 1.005f, "1.01"},
      {"en-US", "{0:0.##}", 1.5f, "1.5"},
      {"en-US", "{0:0.0}", -0.01f, "0.0"},
      {"en-US", "[{0,3}][{0,-3}]", "é", "[  é][é  ]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Culture::Named(c.culture).Format(c.pattern, std::array{c.value}), c.expected) << c.pattern;
  }
}

TEST(Culture, RefusesMalformedPatterns) {
  for (const auto* pattern : {"{", "}", "{0", "{}", "{1}", "{-1}", "{x}", "{0,}", "{0:?}", "{0:N-1}", "{0,99999999}",
                              "{0:N99999}", "a}b", "{0}}"}) {
    EXPECT_EQ(Culture::Invariant().Format(pattern, std::array{FormatArg(1)}), std::nullopt) << pattern;
  }
}

TEST(Culture, KnowsCapitalsMonthsAndAlphabeticalOrder) {
  EXPECT_EQ(Culture::Named("tr-TR").Upper("iı"), "İI");
  EXPECT_EQ(Culture::Named("en-US").Upper("iı"), "II");

  // Noon in the middle of the month, so no time zone can move it into another month.
  constexpr std::time_t MidMarch2021 = 1615809600;
  EXPECT_EQ(Culture::Named("de-DE").Date(MidMarch2021, "MMMM yyyy"), "März 2021");

  EXPECT_TRUE(Culture::Invariant().SortsBefore("école", "Zug"));
  EXPECT_FALSE(Culture::Invariant().SortsBefore("A", "a"));
}

TEST(Utf8, CountsCharactersAndSurvivesBrokenBytes) {
  EXPECT_EQ(Utf8::Length("aé日😀"), 4);
  EXPECT_EQ(Utf8::Encode(Utf8::Decode("aé日😀")), "aé日😀");
  // The last two bytes begin a character of three, and together become one replacement character.
  EXPECT_EQ(Utf8::Decode("a\xFFz\xE6\x97"), U"a\uFFFDz\uFFFD");
  EXPECT_EQ(Utf8::Trim("\u3000 a b\t\u00A0"), "a b");
  EXPECT_EQ(Utf8::Trim("  "), "");
}
