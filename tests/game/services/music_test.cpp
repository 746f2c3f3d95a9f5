/*
 * Plays the game for set spans of time and measures how loud the title's and the door's music are.
 * The player is moved and turned through the world, and the music is read from the sound source on
 * a named node.
 */
#include "game/services/music.h"

#include <gtest/gtest.h>

#include "game/run/discovery.h"
#include "game/run/game_session.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/scene.h"
#include "player/player_controller.h"
#include "support/game_harness.h"
#include "ui/screens/ending_screen.h"
#include "world/building/world_builder.h"

namespace {

/// As a share of the default volume.
float Loudness(std::string_view player) {
  const SoundSource& source = *Scene::FindNode(player)->Get<SoundSource>();
  // A stopped source keeps a volume of its own, so silence is told by Playing.
  return source.Playing() ? source.volume / 0.6f : 0;
}

void StandBeforeDoor(float distance, float turnedAway) {
  const Node& door = *WorldBuilder::I->ExitDoor();
  // Adding 180 to the door's heading makes the player face it; turnedAway 180 shows it their back.
  const float yaw = Heading(door.Rotation()) + 180 + turnedAway;
  Scene::Find<PlayerController>()->Teleport(door.PointToWorld({0, 0.05f, distance}), yaw, 0);
}

TEST(Music, TheTitlesFadesInAndLeavesWithThePicture) {
  GameHarness game;
  game.Run(0.75);
  EXPECT_NEAR(Loudness("MenuMusic"), 0.5f, 0.01f);
  game.Run(1);
  GameSession::NewGame(0, 0, "");
  game.Run(0.37);
  EXPECT_EQ(Loudness("MenuMusic"), 0);
}

TEST(Music, TheDoorsPlaysFromFirstSightUntilTheSummaryIsClosed) {
  GameHarness game;
  game.StartRun();
  // The position is used as a direction, so this is the door's heading as seen from the world's
  // origin.
  const float facingDoor = Heading(LookRotation(WorldBuilder::I->ExitDoor()->Position()));
  Scene::Find<PlayerController>()->SetLook(facingDoor, 0);
  game.Run(1);
  EXPECT_FALSE(Discovery::Has("door_seen")) << "through the rock";
  // Both refusals come before the true sighting, as a flag already set would fail them.
  StandBeforeDoor(1.8f, 180);
  game.Run(1);
  EXPECT_FALSE(Discovery::Has("door_seen")) << "from behind one's back";
  StandBeforeDoor(1.8f, 0);
  game.Run(3.5);
  EXPECT_FLOAT_EQ(Loudness("DoorMusic"), 1);

  Discovery::Set("escaped");
  EndingScreen::Show();
  game.Run(1);
  EXPECT_FLOAT_EQ(Loudness("DoorMusic"), 1);
  EndingScreen::Close();
  game.Run(1.3);
  EXPECT_EQ(Loudness("DoorMusic"), 0);
}

}  // namespace
