/*
 * Drives the game with random but repeatable input and expects no error in its log. A seeded
 * generator turns each draw into one action on the harness, and after each action the names of the
 * screens then up are merged into a set. One game goes through six openings in turn, so each round
 * starts from whatever state the round before left. At the end the set must hold eight named
 * screens, which shows that the input got that far.
 */
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "game/run/game_session.h"
#include "support/menu_steps.h"
#include "ui/screens/ending_screen.h"
#include "ui/screens/game_menu.h"
#include "ui/screens/main_menu.h"
#include "ui/screens/map_screen.h"
#include "ui/screens/note_reader.h"
#include "ui/screens/options_menu.h"
#include "ui/screens/safe_dial.h"
#include "ui/screens/save_sheet.h"
#include "world/building/world_builder.h"
#include "world/dressing/exit_door.h"

namespace {

/// Every key that the game knows.
constexpr auto Keys = [] {
  // Casting an index gives a key only while the enumerators count up from 0 without gaps and Count
  // comes last.
  std::array<Key, static_cast<int>(Key::Count)> keys{};
  for (int key = 0; key < std::ssize(keys); ++key) keys[key] = static_cast<Key>(key);
  return keys;
}();
/// Those that open and close screens, which come up more often.
constexpr std::array ScreenKeys{Key::Tab, Key::M, Key::Escape, Key::E, Key::Enter};
constexpr std::array Buttons{MouseButton::Left, MouseButton::Right};

/// Someone who cannot read, let loose on the game with a fixed seed.
class Monkey {
 public:
  Monkey(GameHarness& harness, unsigned seed) : game(harness), random(seed) {}

  // A key, button or focus that an action changes is put back before it returns, so nothing stays
  // held into the next one. Draws 12 to 15, a quarter of them, just let time pass. Adding a case
  // or a draw shifts every later number and so changes the whole sequence.
  void Act() {
    const Vec2 size(1280, 720);
    switch (Draw(16)) {
      case 0: return game.Tap(Pick(Keys));
      case 1: {
        const Key key = Pick(Keys);
        game.Press(key);
        game.Run(Uniform(0.05, 0.8));
        return game.Release(key);
      }
      case 2:
      // Braces evaluate from left to right, so x takes its number before y with any compiler,
      // which a replay needs.
      case 3: return game.ClickAt({Uniform(0, size.x), Uniform(0, size.y)});
      case 4: {
        const MouseButton button = Pick(Buttons);
        game.Press(button);
        game.Run(Uniform(0.05, 1.5));
        return game.Release(button);
      }
      case 5: return game.MoveMouseBy({Uniform(-300, 300), Uniform(-200, 200)});
      case 6: return game.MoveMouseTo({Uniform(0, size.x), Uniform(0, size.y)});
      case 7: return game.Scroll(Draw(2) ? 1.f : -1.f);
      case 8: return game.Type(Draw(2) ? "ab" : "<b>9");
      case 9: {
        // Three in four of these just step; the focus goes in about one action in 64.
        if (Draw(4) > 0) return game.Step();
        game.GetEngine().SetFocused(false);
        game.Step(Draw(3));
        return game.GetEngine().SetFocused(true);
      }
      case 10:
      case 11: return game.Tap(Pick(ScreenKeys));
      default: return game.Run(Uniform(0, 0.5));
    }
  }

 private:
  // The count must be at least 1, as 0 would ask for the range 0 to -1, which is undefined. The
  // standard leaves the distributions' algorithms open, so a seed repeats its input only with the
  // same standard library.
  int Draw(int count) { return std::uniform_int_distribution(0, count - 1)(random); }
  float Uniform(double low, double high) {
    return static_cast<float>(std::uniform_real_distribution(low, high)(random));
  }
  template <class T, std::size_t N>
  T Pick(const std::array<T, N>& from) {
    return from[Draw(N)];
  }

  GameHarness& game;
  std::mt19937 random;
};

/// The screens that were up at some moment.
std::set<std::string> ScreensUp() {
  std::set<std::string> up;
  // The title is up when no session is playing and the options are closed, so options opened over
  // it count as "options" alone. Entries must capture nothing to convert to plain function
  // pointers.
  const std::pair<const char*, bool (*)()> screens[]{
      {"title", [] { return !GameSession::Playing() && !OptionsMenu::Open(); }},
      {"options", OptionsMenu::Open},
      {"pause", MainMenu::Open},
      {"upgrades", GameMenu::Open},
      {"map", MapScreen::Open},
      {"note", NoteReader::Open},
      {"dial", SafeDial::Open},
      {"ending", EndingScreen::Open},
      {"save sheet", SaveSheet::Open},
  };
  for (const auto& [name, open] : screens) {
    if (open()) up.insert(name);
  }
  return up;
}

TEST(RandomInput, ThousandsOfKeysClicksAndFocusChangesBreakNothing) {
  constexpr int InputsOnEach = 500;
  GameHarness game;
  Monkey monkey(game, 20'251'229);
  std::set<std::string> seen;
  const auto play = [&] {
    for (int input = 0; input < InputsOnEach; ++input) {
      monkey.Act();
      // Looks after each action, so a screen that opens and closes within one is missed.
      seen.merge(ScreensUp());
    }
  };
  // Keeps a run that is still going and starts one only when the input before has left it.
  const auto inARun = [&] {
    game.FinishFade();
    if (!GameSession::Playing()) StartNewGame(game, 2, "Monkey");
  };
  const std::function<void()> openings[]{
      [&] { WaitForTitle(game); },
      [&] { inARun(); },
      [&] {
        inARun();
        NoteReader::ShowIntro();
      },
      [&] {
        inARun();
        SafeDial::Show(*WorldBuilder::I->ExitDoor()->Get<ExitDoor>());
      },
      [&] {
        inARun();
        EndingScreen::Show();
      },
      [&] { GameSession::LeaveToMenu(); },
  };
  for (const auto& open : openings) {
    open();
    play();
  }
  // Ends the last fade and the writes before the log is read, so that errors from them count too.
  game.FinishFade();
  game.FinishWrites();
  EXPECT_THAT(game.Logged(Log::Level::Error), testing::IsEmpty());
  EXPECT_THAT(seen, testing::IsSupersetOf({"title", "options", "pause", "upgrades", "map", "note", "dial", "ending"}));
}

}  // namespace
