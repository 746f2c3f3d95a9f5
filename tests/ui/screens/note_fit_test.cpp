#include <gtest/gtest.h>

#include <algorithm>

#include "game/services/loc.h"
#include "platform/text/utf8.h"
#include "support/game_harness.h"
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

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Notes, testing::ValuesIn(Loc::All),
                         [](const auto& test) { return LanguageName(test); });

}  // namespace
