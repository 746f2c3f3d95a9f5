/*
 * Opens the game's screens one after another in narrow windows and expects OffScreen to report
 * nothing. Each size and language pair runs the whole walk in one game, from the title through a
 * run to the ending. Every screen has to be closed before the next is opened, so the order of the
 * Escapes matters.
 */
#include <gtest/gtest.h>

#include "game/services/loc.h"
#include "platform/scene/scene.h"
#include "support/menu_steps.h"
#include "support/padlock.h"
#include "support/screen_checks.h"
#include "ui/screens/ending_screen.h"
#include "ui/screens/note_reader.h"
#include "ui/screens/options_menu.h"
#include "ui/screens/safe_dial.h"
#include "world/dressing/combination_lock.h"

namespace {

struct Shape {
  IVec2 size;
  const char* language;
};

// Googletest finds this by name and uses it to print the parameter when a test fails.
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.size.x << 'x' << shape.size.y << shape.language; }

/// Every screen, in a window narrower than the game's own 16:9.
class ScreenShapes : public testing::TestWithParam<Shape> {
 protected:
  ScreenShapes() {
    Loc::SetLanguage(GetParam().language);
    SaveSystem::Header header;
    header.name = "The long way out, II";
    header.SetSavedNow();
    ListSave(1, header);
  }

  // Lets the screen settle before measuring it, for 0.6 seconds unless told otherwise.
  void Check(std::string_view screen, double settle = 0.6) {
    game.Run(settle);
    EXPECT_EQ(OffScreen(), std::vector<std::string>()) << screen;
  }

  GameHarness game{{.size = GetParam().size}};
};

TEST_P(ScreenShapes, KeepAllOfThemselvesOnTheScreen) {
  WaitForTitle(game);
  Check("title");
  ClickText(game, "title.load_game");
  Check("saved games");
  game.Tap(Key::Escape);
  ClickText(game, "title.new_game");
  Check("new game");
  // The save lies at index 1, which players see as slot 2. Slot 1 is therefore empty and leads
  // straight to the name sheet.
  ClickWords(game, Loc::F("save.slot_empty", 1));
  Check("name");
  game.Tap(Key::Escape);
  game.Tap(Key::Escape);
  for (const char* tab : {"options.tab_game", "options.tab_audio", "options.tab_display", "options.tab_controls"}) {
    // Needed on the first round alone, as the options stay open between tabs.
    if (!OptionsMenu::Open()) ClickText(game, "options.title");
    ClickText(game, tab);
    Check(tab);
  }
  game.Tap(Key::Escape);

  game.StartRun();
  Check("HUD");
  game.Tap(Key::Escape);
  Check("pause");
  ClickText(game, "pause.save_game");
  Check("save game");
  game.Tap(Key::Escape);
  game.Tap(Key::Escape);
  game.Tap(Key::Tab);
  Check("shop");
  game.Tap(Key::Tab);
  game.Tap(Key::M);
  Check("map");
  game.Tap(Key::Escape);
  NoteReader::ShowIntro();
  Check("note");
  NoteReader::Close();
  SafeDial::Show(Node::Create("Lock").Add<Padlock>());
  Check("dial");
  SafeDial::Close();
  EndingScreen::Show();
  Check("ending", 12);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenShapes,
                         testing::Values(Shape{{1000, 1000}, "en"}, Shape{{1024, 768}, "en"}, Shape{{1280, 1024}, "en"},
                                         Shape{{1080, 1920}, "en"}, Shape{{1000, 1000}, "de"},
                                         Shape{{1000, 1000}, "ja"}),
                         [](const auto& test) {
                           // Three of the shapes are 1000x1000, so the language is needed to keep
                           // the test names unique.
                           return fmt::format("{}x{}{}", test.param.size.x, test.param.size.y, test.param.language);
                         });

}  // namespace
