/*
 * Plays the title screen from the player's side: continuing, loading, deleting, starting over and
 * stepping back. Most tests list saves through Begin, which puts the headers into the slots in
 * order before the title appears, and then click by text and check the labels, SaveSystem and
 * GameSession. Fades and disk writes take time, so tests that look at their results wait for them
 * first.
 */
#include "ui/screens/title_screen.h"

#include <gtest/gtest.h>

#include "game/run/game_session.h"
#include "game/run/scene_fader.h"
#include "game/save/save_system.h"
#include "platform/render/camera.h"
#include "platform/system/files.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"
#include "support/menu_steps.h"
#include "support/screen_checks.h"
#include "ui/screens/options_menu.h"
#include "ui/screens/save_sheet.h"
#include "ui/screens/title_backdrop.h"

namespace {

// Saves of this version are still listed and can be deleted, but are neither continued nor loaded.
constexpr int OldVersion = 13;

SaveSystem::Header Save(std::string name, std::int64_t savedTicks = 0, int version = SaveSystem::Version) {
  SaveSystem::Header header;
  header.version = version;
  header.name = std::move(name);
  header.savedTicks = savedTicks;
  // Shown as 4:07, since 247 seconds are four minutes and seven seconds.
  header.playTime = 247;
  header.money = 1234;
  return header;
}

class Title : public testing::Test {
 protected:
  /// The title reads the slots as it starts, in the first frame.
  void Begin(const std::vector<SaveSystem::Header>& saves) {
    int slot = 0;
    for (const SaveSystem::Header& header : saves) ListSave(slot++, header);
    WaitForTitle(game);
  }

  // The options entry shows on the start page but not on the pages behind it.
  static bool OnStartPage() { return ShowsText("options.title"); }

  GameHarness game;
};

TEST_F(Title, WithoutSavesThereIsNothingToContinueOrLoad) {
  Begin({});
  EXPECT_FALSE(ShowsText("title.continue"));
  // The entry is dimmed rather than hidden, and clicking it must not leave the start page.
  EXPECT_FLOAT_EQ(FindLabel("LOAD GAME")->color.a, 0.35f);
  ClickText(game, "title.load_game");
  EXPECT_TRUE(OnStartPage());
  EXPECT_FALSE(Input::CursorLocked());
}

TEST_F(Title, ContinueOffersTheLatestPlayableSaveAndTheLowerSlotOnATie) {
  // The first save is the latest with 9 ticks but too old to play. The other two tie at 5, so slot
  // 1 wins over slot 2.
  Begin({Save("Old", 9, OldVersion), Save("Second", 5), Save("Third", 5)});
  EXPECT_TRUE(FindLabel("Second\u00A0· 4:07 played\u00A0· $1,234"));
}

TEST_F(Title, AnOldSaveCanBeDeletedButNotLoaded) {
  Begin({Save("Old", 0, OldVersion)});
  EXPECT_FALSE(ShowsText("title.continue"));
  ClickText(game, "title.load_game");
  ClickText(game, "title.old_version");
  EXPECT_FALSE(SceneFader::Busy());

  ClickElement(game, "Old", "close");
  EXPECT_TRUE(FindLabel("Slot 1 (Old, 4:07 played\u00A0· $1,234) will be erased for good."));
  ClickText(game, "save.delete_yes");
  EXPECT_FALSE(SaveSystem::Exists(0));
  EXPECT_TRUE(FindLabel("SLOT 1\u00A0– EMPTY"));
}

TEST_F(Title, ASaveThatCannotBeReadIsToldAndContinueTakesTheNextOne) {
  game.StartRun(0);
  game.StartRun(1);
  // Slot 1 is written last, which makes it the one that Continue tries first.
  ASSERT_TRUE(SaveSystem::Save(1, true));
  GameSession::LeaveToMenu();
  game.FinishFade();
  // Sound headers over bodies that end wrong, in the file and in its backup.
  for (const std::filesystem::path& path : {SaveSystem::FileOf(1), SaveSystem::FileOf(1) += ".bak"}) {
    std::string bytes = Files::Read(path).value();
    // Flipping bits with a nonzero value is sure to change the byte, whatever it was.
    bytes.back() ^= 0x5A;
    ASSERT_TRUE(Files::WriteAtomically(path, bytes));
  }

  WaitForTitle(game);
  ClickText(game, "title.continue");
  ASSERT_TRUE(game.RunUntil([] { return ShowsText("title.unreadable"); }));
  WaitForTitle(game);
  EXPECT_FALSE(GameSession::Playing());
  EXPECT_FALSE(FindLabel("CONTINUE"));
  game.Tap(Key::Escape);
  // Slot 1 has proved unreadable, so the same button now leads to slot 0.
  ClickText(game, "title.continue");
  ASSERT_TRUE(game.RunUntil(GameSession::Playing));
  EXPECT_EQ(GameSession::Slot(), 0);
}

TEST_F(Title, EachEscapeStepsBackOnce) {
  Begin({Save("Kept")});
  ClickText(game, "title.new_game");
  ClickWords(game, "Kept");
  game.Tap(Key::Escape);
  EXPECT_FALSE(ShowsText("title.sure"));

  ClickWords(game, "Kept");
  ClickText(game, "title.start_over_yes");
  // Agreeing to start over opens the name sheet but erases nothing yet. Escape there returns to
  // the slots with the save intact.
  ASSERT_TRUE(SaveSheet::Open());
  game.Tap(Key::Escape);
  EXPECT_FALSE(SaveSheet::Open());
  EXPECT_FALSE(OnStartPage());
  EXPECT_TRUE(SaveSystem::Exists(0));

  game.Tap(Key::Escape);
  ClickText(game, "options.title");
  EXPECT_FALSE(ShowsText("title.continue"));
  game.Tap(Key::Escape);
  EXPECT_FALSE(OptionsMenu::Open());
  EXPECT_TRUE(ShowsText("title.continue"));
}

TEST_F(Title, StartingOverReplacesTheSaveWithANamedRun) {
  Begin({Save("A"), Save("B")});
  ClickText(game, "title.new_game");
  ClickWords(game, "B");
  ClickText(game, "title.start_over_yes");
  game.Type("Fresh");
  game.Step();
  game.Tap(Key::Enter);
  // The old save goes as soon as the name is confirmed. Its replacement is looked for after the
  // fade and the writes have finished.
  EXPECT_FALSE(SaveSystem::Exists(1));

  game.FinishFade();
  game.FinishWrites();
  EXPECT_TRUE(GameSession::Playing());
  EXPECT_EQ(GameSession::Slot(), 1);
  EXPECT_EQ(SaveSystem::Peek(1)->name, "Fresh");
  EXPECT_EQ(SaveSystem::Peek(0)->name, "A");
}

TEST_F(Title, NothingCanBeClickedDuringAFade) {
  Begin({});
  // The fade is still running when the click arrives, so the click must be ignored.
  SceneFader::Load(SceneFader::MenuScene);
  ClickText(game, "title.new_game");
  EXPECT_TRUE(OnStartPage());
}

TEST_F(Title, TheBackdropIsATunnelWithRubbleSeenFromTheCell) {
  Begin({});
  // The tunnel is hollow at depth 5.3 and closed by rock at 5.45. The other three points, at depth
  // 4, lie in its two side walls and its roof.
  EXPECT_FALSE(VoxelWall::SolidAt({1.15f, 1, 5.3f}));
  for (const Vec3& rock : {Vec3(1.15f, 1, 5.45f), {0.35f, 1, 4}, {1.85f, 1, 4}, {1.15f, 2.2f, 4}}) {
    EXPECT_TRUE(VoxelWall::SolidAt(rock));
  }
  EXPECT_EQ(DebrisPool::I->RestCount(), 585);
  // The camera sways about its resting place, so it is compared with some slack.
  EXPECT_LT(Distance(Camera::Main()->Owner().Position(), TitleCameraSway::CamPos), 0.15f);
  EXPECT_FALSE(GameSession::Playing());
}

TEST(TitleOnAPhone, ARunStartsByTouchAlone) {
  GameHarness game({.touch = true});
  StartNewGame(game, 2, "Thumbs");
  EXPECT_EQ(GameSession::Slot(), 2);
  EXPECT_EQ(GameSession::SaveName(), "Thumbs");
}

}  // namespace
