/*
 * Checks how raw input events become the per-frame state that game code reads. Events are queued
 * on the harness and a step turns them into one frame's answers, so each test queues, steps and
 * then asks.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace {

TEST(Input, APressAndReleaseInsideOneFrameStillCounts) {
  Harness game;
  game.Press(Key::E);
  game.Release(Key::E);
  game.Step();
  EXPECT_TRUE(Input::Pressed(Key::E));
  EXPECT_TRUE(Input::Held(Key::E));
  game.Step();
  EXPECT_FALSE(Input::Pressed(Key::E));
  EXPECT_FALSE(Input::Held(Key::E));
}

TEST(Input, LosingFocusReleasesEverything) {
  Harness game;
  game.Press(Key::W);
  game.Press(MouseButton::Left);
  game.Finger(1, Touch::Phase::Began, {5, 5});
  game.Step(2);
  ASSERT_TRUE(Input::Held(Key::W));
  game.GetEngine().SetFocused(false);
  game.Step();
  EXPECT_FALSE(Input::Held(Key::W));
  EXPECT_TRUE(Input::Released(MouseButton::Left));
  // The touch stays listed for this one frame, so that its owner can see the cancellation.
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].phase, Touch::Phase::Canceled);
}

TEST(Input, TwoTapsInsideOneFrameShowEachPhaseInTurn) {
  using enum Touch::Phase;
  Harness game({.touch = true});
  // The move to the same spot gets no frame of its own, while each start and end does. The fourth
  // frame has no event left and shows the finger as stationary.
  for (const Touch::Phase phase : {Began, Moved, Ended, Began}) game.Finger(7, phase, {1, 1});
  for (const Touch::Phase expected : {Began, Ended, Began, Stationary}) {
    game.Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, expected);
  }
}

TEST(Input, ATouchDeviceHasOnlyTheBackKey) {
  Harness game({.touch = true});
  game.Press(Key::W);
  game.Press(Key::Back);
  game.Press(MouseButton::Left);
  game.Step();
  EXPECT_FALSE(Input::Held(Key::W));
  EXPECT_FALSE(Input::Held(MouseButton::Left));
  EXPECT_TRUE(Input::Pressed(Key::Back));
}

}  // namespace
