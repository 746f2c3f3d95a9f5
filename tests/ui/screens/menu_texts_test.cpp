/*
 * Walks the title, options and pause pages once for each language in Loc::All and expects
 * TextFaults to find nothing on any page it stops at. The fixture sets the language and lists two
 * saves before the title is awaited. The three walks share one game and run in order, each
 * starting from the page where the last one ended. Sheets are left with Escape, so the saves they
 * ask about survive for later steps.
 */
#include <gtest/gtest.h>

#include "game/services/loc.h"
#include "support/languages.h"
#include "support/menu_steps.h"
#include "support/screen_checks.h"

namespace {

/// Walks through every page and sheet of the menus, with a long and wealthy save in the second slot.
class MenuTexts : public testing::TestWithParam<Loc::Language> {
 protected:
  MenuTexts() {
    Loc::SetLanguage(GetParam().Code);
    SaveSystem::Header header;
    header.name = name;
    header.playTime = 12 * 3600;
    header.money = 1'234'567;
    header.SetSavedNow();
    ListSave(1, header);
    // The first slot holds a nameless save of version 13, so the load page shows it beside the
    // long name.
    header.name.clear();
    header.version = 13;
    ListSave(0, header);
  }

  void Check(std::string_view page) { EXPECT_EQ(TextFaults(), std::vector<std::string>()) << page; }

  void Visit(std::string_view key) {
    ClickText(game, key);
    Check(key);
  }

  void CheckAndLeave(std::string_view page) {
    Check(page);
    game.Tap(Key::Escape);
  }

  void WalkTitle() {
    WaitForTitle(game);
    Check("title");
    Visit("title.load_game");
    ClickElement(game, name, "close");
    CheckAndLeave("delete");
    Visit("common.back_arrow");
    Visit("title.new_game");
    ClickWords(game, name);
    Check("start over");
    ClickText(game, "title.start_over_yes");
    CheckAndLeave("name");
    game.Tap(Key::Escape);
  }

  void WalkOptions() {
    Visit("options.title");
    ClickWords(game, GetParam().NativeName);
    Check("languages");
    Visit("options.tab_audio");
    Visit("options.tab_display");
    Visit("options.tab_controls");
    game.Tap(Key::Escape);
  }

  void WalkPauseMenu() {
    // The run takes slot 2 so that the long-named save stays in slot 1, where clicking it asks
    // about overwriting.
    game.StartRun(2);
    game.FinishWrites();
    game.Step();
    game.Tap(Key::Escape);
    ClickText(game, "pause.main_menu");
    CheckAndLeave("leave");
    Visit("pause.save_game");
    ClickWords(game, name);
    CheckAndLeave("overwrite");
  }

  GameHarness game;
  /// As long as a name can be.
  const std::string name =
      !Loc::IsLatin(GetParam().Code) ? "一二三四五六七八九十一二三四五六七八九十" : "The long way out, II";
};

TEST_P(MenuTexts, FitTheirBoxes) {
  WalkTitle();
  WalkOptions();
  WalkPauseMenu();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, MenuTexts, testing::ValuesIn(Loc::All),
                         [](const auto& test) { return LanguageName(test); });

}  // namespace
