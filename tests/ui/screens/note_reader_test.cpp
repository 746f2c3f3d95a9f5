/*
 * Drives the note reader with real key presses, both through a note lying in the world and by
 * calling Show directly. It checks when a press may close the reader, what the reader shows and
 * that reading is recorded in Discovery.
 */
#include "ui/screens/note_reader.h"

#include <gtest/gtest.h>

#include "game/run/discovery.h"
#include "game/services/loc.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "support/game_harness.h"
#include "support/screen_checks.h"
#include "world/definition/world_def.h"
#include "world/dressing/note_item.h"

namespace {

const NoteDef Letter{
    .id = "letter", .author = "Kazimir", .title = "A letter", .text = "Dig north.", .marks = {{0, 9, 2, "", 0}}};

TEST(NoteReader, TheIntroductionHoldsForThreeSecondsAndIgnoresE) {
  GameHarness game;
  game.StartRun();
  NoteReader::ShowIntro();
  // At 2.8 seconds the Escape comes too early and must do nothing. Another 0.3 passes the three
  // seconds, after which E still leaves the introduction open and Escape closes it.
  game.Run(2.8);
  game.Tap(Key::Escape);
  game.Run(0.3);
  game.Tap(Key::E);
  EXPECT_TRUE(NoteReader::Open());
  game.Tap(Key::Escape);
  EXPECT_FALSE(NoteReader::Open());
  EXPECT_TRUE(Input::CursorLocked());
}

TEST(NoteReader, OnePressPicksANoteUpAndOnePutsItDown) {
  GameHarness game;
  game.StartRun();
  Node& paper = Node::Create("Note");
  paper.SetPosition(Camera::Main()->Owner().PointToWorld({0, 0, 1.5f}));
  paper.Add<BoxCollider>(Vec3(0), Vec3(0.3f));
  paper.Add<NoteItem>().note = &Letter;

  // The same note is read twice: the first reading shows the marked footer, the second the on-map
  // one.
  for (const char* footer : {"note.footer_marked", "note.footer_on_map"}) {
    game.Tap(Key::E);
    EXPECT_TRUE(FindLabel(Letter.text));
    EXPECT_TRUE(FindLabel("- Kazimir"));
    EXPECT_TRUE(FindLabel(Loc::T(footer))) << footer;
    EXPECT_TRUE(Discovery::HasRead(Letter.id));
    game.Tap(Key::E);
    EXPECT_FALSE(NoteReader::Open());
  }
}

TEST(NoteReader, ANoteWobblesTheSameWayEachTime) {
  GameHarness game;
  const auto firstLetter = [&] {
    NoteReader::Show(&Letter);
    game.Step(3);
    const auto corners = FindLabel(Letter.text)->Layout().glyphs.at(0).corners;
    NoteReader::Close();
    return corners;
  };
  const auto corners = firstLetter();
  // Without a lean, the comparison below would pass even if nothing wobbled.
  EXPECT_NE(corners[0].x, corners[1].x) << "the letter leans";
  EXPECT_EQ(corners, firstLetter());
}

}  // namespace
