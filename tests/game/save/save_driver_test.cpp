/*
 * Checks when the game saves by itself and how it tells the player that such a save failed. The
 * harness plays at a fixed frame rate while a gate on file calls makes writes fail on demand. One
 * group of tests records the moments of successful saves; the others look for the toast on screen,
 * counting how often it appears or how long it stays in view. A save that succeeds makes the next
 * failure worth telling again, so the tests place successes with care.
 */
#include <gmock/gmock.h>

#include "game/progress/progress.h"
#include "game/progress/wallet.h"
#include "game/run/discovery.h"
#include "game/run/game_session.h"
#include "game/run/scene_fader.h"
#include "game/save/save_system.h"
#include "game/services/loc.h"
#include "platform/canvas/canvas.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "support/game_harness.h"
#include "support/screen_checks.h"
#include "ui/hud/hud.h"
#include "ui/screens/main_menu.h"
#include "ui/screens/map_screen.h"
#include "ui/screens/note_reader.h"
#include "world/building/rooms.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;

// Two frames at the fixture's 10 frames a second, 0.2 s, and a little for rounding.
constexpr double TwoFrames = 0.21;

class Autosave : public testing::Test {
 protected:
  // Lets the run settle for 3 s before listening, so that saves made as it starts are not counted;
  // the times in saves are real seconds from then on.
  Autosave() {
    game.StartRun();
    game.Run(3);
    SaveSystem::Saved.Subscribe(Node::Create("Listener"), [this] { saves.push_back(Time::UnscaledNow() - start); });
    start = Time::UnscaledNow();
  }

  GameHarness game{{.framesPerSecond = 10}};
  double start = 0;
  std::vector<double> saves;
};

TEST_F(Autosave, SavesOnceForASeriesOfEventsAndThenEveryMinuteEvenWhenPaused) {
  Discovery::Set("first");
  game.Run(1.5);
  // This second event, half a second before the save is due, neither delays it nor adds another:
  // saves come at 2, 62 and 122 s of the 126.5 s played.
  Rooms::Open(0);
  Time::SetScale(0);
  game.Run(125);
  EXPECT_THAT(saves, ElementsAre(DoubleNear(2, TwoFrames), DoubleNear(62, TwoFrames), DoubleNear(122, 2 * TwoFrames)));
}

TEST_F(Autosave, SavesOnTurningAwayAndWaitsOnQuitting) {
  for (const bool away : {true, false}) {
    // Losing focus and being suspended make two saves together; coming back adds none.
    game.GetEngine().SetFocused(!away);
    game.GetEngine().SetSuspended(away);
    EXPECT_EQ(saves.size(), 2u);
  }
  Wallet::Set(77);
  game.GetEngine().Quit();
  EXPECT_EQ(SaveSystem::Peek(0).value().money, 77);
}

TEST_F(Autosave, PlayTimeAndCoolingFollowRealTimeWhileTheGameRuns) {
  // A demand of 1 leaves 240 s to cool down. Two real seconds at a twentieth of the speed still
  // count in full, leaving 238; a stopped clock or a session without a slot counts nothing.
  const auto expectCounted = [&](float scale, float seconds) {
    GameSession::PlayTime = 0;
    Progress::SetDemand(ShopItemId::C4, 1);
    Time::SetScale(scale);
    game.Run(2);
    EXPECT_NEAR(GameSession::PlayTime, seconds, 0.01f) << scale;
    EXPECT_NEAR(Progress::CooldownLeft(ShopItemId::C4), 240 - seconds, 0.01f) << scale;
  };
  expectCounted(0.05f, 2);
  expectCounted(0, 0);
  GameSession::UseSlot(GameSession::NoSlot, std::nullopt);
  expectCounted(1, 0);
}

}  // namespace

namespace {

/// Each time the toast begins to show it.
int ToldOfFailures(GameHarness& game, double seconds) {
  // Counts appearances, not frames: now && !shown holds on the first look at a showing. A step of
  // 0.1 s is one frame at 10 frames a second.
  int told = 0;
  bool shown = false;
  for (double left = seconds; left > 0; left -= 0.1) {
    game.Run(0.1);
    // Under its title the toast gives only what went wrong, or what to do about it.
    const bool now = FindLabel("Check your free space and try again.") != nullptr;
    told += now && !shown;
    shown = now;
  }
  return told;
}

TEST(SavesUnasked, ThatFailSaySoOnceUntilOneSucceeds) {
  GameHarness game{{.framesPerSecond = 10}};
  Files::SetGate([](std::string_view call, auto&&) { return call != "write"; });
  game.StartRun();
  // 130 s span two of the autosaves that come each minute, yet one telling is expected. A success
  // within the next 62 s then makes the following failure news again.
  EXPECT_EQ(ToldOfFailures(game, 130), 1);
  Files::SetGate(nullptr);
  EXPECT_EQ(ToldOfFailures(game, 62), 0);
  Files::SetGate([](std::string_view call, auto&&) { return call != "write"; });
  EXPECT_EQ(ToldOfFailures(game, 62), 1);
  // A new run is told afresh, though no save has succeeded since the last telling.
  game.StartRun(1);
  EXPECT_EQ(ToldOfFailures(game, 5), 1) << "a new run";
  Files::SetGate(nullptr);
}

/// The toast of a failed save, where the player can see it: in the window they are using, with nothing over the HUD.
bool NoticeInSight() {
  return Hud::Canvas() && Hud::Canvas()->Get<Canvas>()->Enabled() && Application::Focused() &&
         FindLabel(Loc::T("save.not_saved"));
}

// The gate answers false to refuse a call, and null removes it. Wrapping the lambda in Files::Gate
// gives both branches of the ?: one type.
void FailWrites(bool fail) {
  Files::SetGate(fail ? Files::Gate([](std::string_view call, auto&&) { return call != "write"; }) : nullptr);
}

/// A save that the player did not ask for, failed before the next frame.
void FailASave() {
  FailWrites(true);
  EXPECT_FALSE(SaveSystem::Save(GameSession::Slot(), true));
}

TEST(SavesUnasked, AFailureUnderANoteOrTheMenuIsToldOnceTheHudIsBack) {
  struct Cover {
    const char* under;
    std::function<void()> cover;
    std::function<void()> uncover;
  };
  GameHarness game{{.framesPerSecond = 10}};
  const Cover covers[]{
      {"the intro note", [] { GameSession::NewGame(0, 0, "Test"); }, [] { NoteReader::Close(); }},
      {"the pause menu", [&] { game.Tap(Key::Escape); }, [&] { game.Tap(Key::Escape); }},
      {"the pause menu that a loss of focus opens, in the frame after the failure",
       [&] {
         // The failure comes first, and the single step lets the pause menu open before the focus
         // is back.
         FailASave();
         game.GetEngine().SetFocused(false);
         game.Step();
         game.GetEngine().SetFocused(true);
       },
       [&] { game.Tap(Key::Escape); }},
  };
  for (const Cover& cover : covers) {
    SCOPED_TRACE(cover.under);
    FailWrites(true);
    cover.cover();
    // 65 s are enough for an autosave to fail behind the cover.
    EXPECT_FALSE(game.RunUntil(NoticeInSight, 65));
    game.FinishWrites();
    cover.uncover();
    EXPECT_TRUE(game.RunUntil(NoticeInSight, 0.5));
    // A save that succeeds, so that the next failure is told again.
    FailWrites(false);
    EXPECT_TRUE(SaveSystem::Save(GameSession::Slot(), true));
  }
}

/// Follows the notice of a failed save frame by frame.
class FailedSaveNotice : public testing::Test {
 protected:
  FailedSaveNotice() { game.StartRun(); }
  // The gate outlives the fixture. This body runs before game is destroyed, so writes get through
  // again by then.
  ~FailedSaveNotice() override { FailWrites(false); }

  // Goes by the real length of the frames. inSight falls back to 0 on a frame where the notice is
  // hidden, so longestInSight holds the longest unbroken showing; 1e-6 keeps rounding from adding
  // a frame.
  void Run(double seconds) {
    for (double left = seconds; left > 1e-6; left -= Time::UnscaledDelta()) {
      game.Step();
      inSight = NoticeInSight() ? inSight + Time::UnscaledDelta() : 0;
      longestInSight = std::max(longestInSight, inSight);
    }
  }

  /// Its whole life, but for the frame it grows from nothing in.
  static constexpr double Read = 2.1;

  GameHarness game{{.framesPerSecond = 20}};
  double inSight = 0;
  double longestInSight = 0;
};

TEST_F(FailedSaveNotice, WaitsForAWindowTurnedAwayDuringTheFadeInOfAContinue) {
  game.FinishWrites();
  GameSession::LeaveToMenu();
  game.FinishFade();
  ASSERT_TRUE(GameSession::Continue(0));
  ASSERT_TRUE(game.RunUntil(GameSession::Playing));
  // The scene must still be fading in, or the loss of focus would open the pause menu.
  ASSERT_TRUE(SceneFader::Busy());
  FailWrites(true);
  // Saves as it turns away; no pause opens while the scene fades in.
  game.GetEngine().SetFocused(false);
  Run(4);
  game.FinishWrites();
  EXPECT_FALSE(MainMenu::Open());
  game.GetEngine().SetFocused(true);
  Run(3);
  EXPECT_GE(longestInSight, Read);
}

TEST_F(FailedSaveNotice, StartsOverWhenAScreenCoversItAfterItsFirstFrame) {
  // A frame without the opening note, which the pause menu would not open over.
  game.Step();
  game.Tap(Key::Escape);
  ASSERT_TRUE(MainMenu::Open());
  FailASave();
  game.Tap(Key::Escape);
  ASSERT_TRUE(game.RunUntil(NoticeInSight, 0.5));
  // Cuts off the first glimpse. Had the notice gone on counting behind the map, the second Run
  // would not see the full 2.1 s.
  game.Tap(Key::M);
  ASSERT_TRUE(MapScreen::Open());
  Run(3);
  game.Tap(Key::M);
  Run(3);
  EXPECT_GE(longestInSight, Read);
}

TEST_F(FailedSaveNotice, StandsOverAFindUntilItsEndAndTheFindFollows) {
  const std::string find = Loc::F("find.found", Loc::T("treasure.GOLD BAR"));
  FailASave();
  Run(0.5);
  ASSERT_GT(inSight, 0);
  // The find is asked for half a second in. Were it to replace the notice, longestInSight would
  // stay near 0.5 instead of reaching 2.1 within the 2.5 s played.
  Hud::I->ShowToast(find, Loc::T("find.throw_in"));
  Run(2);
  EXPECT_GE(longestInSight, Read);
  EXPECT_TRUE(game.RunUntil([&] { return FindLabel(find) != nullptr; }, 0.5));
}

}  // namespace
