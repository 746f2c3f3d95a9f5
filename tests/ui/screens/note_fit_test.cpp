#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "game/services/loc.h"
#include "platform/text/utf8.h"
#include "support/game_harness.h"
#include "support/ink.h"
#include "support/languages.h"
#include "support/screen_checks.h"
#include "ui/screens/note_reader.h"
#include "world/definition/world_gen.h"

namespace {

class Notes : public testing::TestWithParam<Loc::Language> {};

/// The generated notes of many worlds, longest first.
std::vector<NoteDef> LongestNotes(int worlds, int kept) {
  std::vector<NoteDef> notes;
  for (int seed = 1; seed <= worlds; ++seed) {
    const WorldDefPtr world = WorldGen::Make(seed);
    notes.insert(notes.end(), world->notes.begin(), world->notes.end());
  }
  const auto length = [](const NoteDef& note) { return Utf8::Decode(note.title + note.text).size(); };
  std::ranges::sort(notes, std::greater{}, length);
  notes.resize(std::min<std::size_t>(notes.size(), kept));
  return notes;
}

TEST_P(Notes, TheLongestFitTheirPage) {
  GameHarness game;
  Loc::SetLanguage(GetParam().Code);
  for (const NoteDef& note : LongestNotes(120, 3)) {
    NoteReader::Show(&note);
    game.Run(0.5);
    EXPECT_EQ(TextFaults(), std::vector<std::string>()) << note.title;
    NoteReader::Close();
    game.Step();
  }
}

/// Each line's first and last word, as the reader has broken the text. A no-break space parts words here too.
struct LineEnds {
  std::u32string firstWord;
  std::u32string lastWord;
};

std::vector<LineEnds> EndsOfLines(Label& label) {
  const std::u32string text = Utf8::Decode(label.text);
  std::vector<LineEnds> ends;
  bool inFirstWord = false;
  for (const PlacedGlyph& placed : label.Layout().glyphs) {
    const bool gap = placed.character > 0 && Utf8::IsSpace(text[placed.character - 1]);
    // A blank line between paragraphs has no glyph, and so no ends.
    if (placed.line >= std::ssize(ends)) {
      ends.resize(placed.line + 1);
      inFirstWord = true;
    } else if (gap) {
      inFirstWord = false;
    }
    LineEnds& line = ends.back();
    if (inFirstWord) line.firstWord += text[placed.character];
    line.lastWord = (gap ? U"" : line.lastWord) + text[placed.character];
  }
  return ends;
}

bool IsLetters(std::u32string_view word) {
  return std::ranges::all_of(word, [](char32_t c) { return u_isalpha(static_cast<UChar32>(c)); });
}

/// A dash, or a word as short as "to", "is" or "est", that a number after it must not be parted from.
bool LeadsANumber(std::u32string_view word) {
  return word == U"—" || word == U"–" || (!word.empty() && word.size() <= 3 && IsLetters(word));
}

/// Every note of these worlds that tells one of the door's numbers.
std::vector<NoteDef> NotesWithANumber(int worlds) {
  std::vector<NoteDef> notes;
  for (int seed = 1; seed <= worlds; ++seed) {
    const WorldDefPtr world = WorldGen::Make(seed);
    std::ranges::copy_if(world->notes, std::back_inserter(notes),
                         [](const NoteDef& note) { return note.codePart >= 0; });
  }
  return notes;
}

std::vector<NoteDef> WithTheIntros(std::vector<NoteDef> notes) {
  for (const auto* intro : {"note.intro.text", "note.intro_plain.text"}) notes.push_back({.text = Loc::T(intro)});
  return notes;
}

/// Opens each note in the reader and hands its body, as laid out there, to `check`.
void ReadEach(GameHarness& game, const std::vector<NoteDef>& notes,
              const std::function<void(const NoteDef&, Label&)>& check) {
  for (const NoteDef& note : notes) {
    NoteReader::Show(&note);
    game.Step();
    Label* body = FindLabel(note.text);
    ASSERT_TRUE(body) << note.text;
    check(note, *body);
    NoteReader::Close();
  }
}

TEST_P(Notes, NoLineEndsOnAShortWordBeforeANumberOrOnOneLetterNorBeginsWithADashOrADot) {
  GameHarness game;
  Loc::SetLanguage(GetParam().Code);
  // Polish and Russian keep a word of one letter with the word after it.
  const bool keepsOneLetter = GetParam().Code == "pl" || GetParam().Code == "ru";
  std::vector<NoteDef> notes = LongestNotes(20, 160);
  std::ranges::copy(NotesWithANumber(30), std::back_inserter(notes));
  ReadEach(game, WithTheIntros(std::move(notes)), [&](const NoteDef& note, Label& body) {
    const std::vector<LineEnds> lines = EndsOfLines(body);
    for (std::size_t line = 0; line < lines.size(); ++line) {
      const std::u32string& word = lines[line].lastWord;
      const bool oneLetter = word.size() == 1 && IsLetters(word);
      EXPECT_FALSE(keepsOneLetter && oneLetter && line + 1 < lines.size())
          << Utf8::Encode(word) << " ends line " << line << " of " << note.text;
      const std::u32string& next = lines[line].firstWord;
      EXPECT_EQ(std::u32string(U"—–·").find(next.empty() ? 0 : next[0]), std::u32string::npos)
          << "line " << line << " of " << note.text;
      const bool aloneNumber = next == word && !next.empty() && u_isdigit(static_cast<UChar32>(next[0]));
      EXPECT_FALSE(line > 0 && aloneNumber && LeadsANumber(lines[line - 1].lastWord))
          << Utf8::Encode(next) << " stands alone after " << Utf8::Encode(lines[line - 1].lastWord) << " in "
          << note.text;
    }
  });
}

TEST_P(Notes, NeighbouringLinesNeverShareInk) {
  GameHarness game;
  Loc::SetLanguage(GetParam().Code);
  ReadEach(game, WithTheIntros(LongestNotes(20, 1000)), [](const NoteDef& note, Label& body) {
    EXPECT_EQ(LinesThatTouch(body.Layout()), std::vector<int>()) << note.text;
  });
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Notes, testing::ValuesIn(Loc::All),
                         [](const auto& test) { return LanguageName(test); });

}  // namespace
