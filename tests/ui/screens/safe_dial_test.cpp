/*
 * Dials codes on the safe dial by key, wheel and button, first on a bare Padlock and then on an
 * exit door in a running game. The Dial fixture opens the dial and turns all three numbers to 00,
 * so its tests start from a known position. The door test follows a right code through the ending
 * and back to the title.
 */
#include "ui/screens/safe_dial.h"

#include <gtest/gtest.h>

#include "game/run/game_session.h"
#include "game/services/loc.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "support/game_harness.h"
#include "support/menu_steps.h"
#include "support/padlock.h"
#include "support/screen_checks.h"
#include "ui/screens/ending_screen.h"
#include "world/dressing/combination_lock.h"
#include "world/dressing/exit_door.h"

namespace {

Label& Number(int column) { return *Scene::FindNode(fmt::format("Number{}", column))->FirstBelow<Label>(); }

class Dial : public testing::Test {
 protected:
  Dial() {
    SafeDial::Show(lock);
    // The numbers outlast whatever dialled them before.
    for (int column = 0; column < 3; ++column) {
      while (Number(column).text != "00") game.Tap(Key::W);
      // W turns the selected column, so the selection has to move along with the loop, or the wait
      // for the next 00 could go on forever.
      game.Tap(Key::D);
    }
  }

  GameHarness game;
  Padlock& lock = Node::Create("Lock").Add<Padlock>();
};

TEST_F(Dial, KeysAndWheelDialTheCodeAndWrapAround) {
  game.Press(Key::LeftShift);
  game.Tap(Key::Down);
  game.Tap(Key::Left);
  game.Release(Key::LeftShift);
  game.Tap(Key::S);
  // The middle number is still wrong at this point. One notch of the wheel over it completes the
  // code, and turning it also clears the message.
  game.Tap(Key::Enter);
  EXPECT_TRUE(FindLabel(Loc::T("dial.wrong")));
  EXPECT_FALSE(lock.open);

  game.MoveMouseTo(Number(1).Box().ScreenRect().Center());
  game.Scroll(1);
  game.Step();
  EXPECT_FALSE(FindLabel(Loc::T("dial.wrong")));
  ClickOn(game, *FindLabel(Loc::T("dial.try")));
  EXPECT_TRUE(lock.open);
  EXPECT_FALSE(SafeDial::Open());
}

TEST_F(Dial, OnlyThreeWholeNumbersMatch) {
  // The dial stands at 00-00-00. Spaces, a plus sign and extra zeros still read as 0, but a
  // missing, empty or fourth part does not match. The code that opens stands last, since nothing
  // here closes the lock again.
  for (const auto& [code, opens] :
       {std::pair{"0-0", false}, {"0-0-0-0", false}, {"0--0", false}, {" 0-+0-000", true}}) {
    lock.code = code;
    game.Tap(Key::KeypadEnter);
    EXPECT_EQ(lock.open, opens) << code;
  }
}

TEST_F(Dial, ClosesWhenItsLockIsGone) {
  lock.Owner().Destroy();
  game.Step();
  EXPECT_FALSE(SafeDial::Open());
}

TEST(DialAtTheDoor, OnePressTakesItUpAndOnePutsItDownAndTheCodeLeadsOutToTheTitle) {
  GameHarness game;
  game.StartRun();
  Node& door = Node::Create("Door");
  door.SetPosition(Camera::Main()->Owner().PointToWorld({0, 0, 1.5f}));
  door.Add<BoxCollider>(Vec3(0), Vec3(0.5f));
  door.Add<ExitDoor>().Setup("5-12-80", nullptr);
  game.Step();

  for (int pass = 0; pass < 2; ++pass) {
    game.Tap(Key::E);
    ASSERT_TRUE(SafeDial::Open()) << pass;
    game.Tap(Key::E);
    EXPECT_FALSE(SafeDial::Open()) << pass;
    EXPECT_TRUE(Input::CursorLocked()) << pass;
  }

  game.Tap(Key::E);
  ASSERT_TRUE(SafeDial::Open());
  int column = 0;
  for (const char* number : {"05", "12", "80"}) {
    while (Number(column).text != number) game.Tap(Key::W);
    game.Tap(Key::D);
    ++column;
  }
  game.Tap(Key::Enter);
  EXPECT_FALSE(SafeDial::Open());
  ASSERT_TRUE(game.RunUntil(EndingScreen::Open, 20));
  game.Run(2);
  ClickText(game, "ending.to_menu");
  WaitForTitle(game);
  EXPECT_TRUE(ShowsText("title.continue"));
  EXPECT_FALSE(GameSession::Playing() || EndingScreen::Open());
}

}  // namespace
