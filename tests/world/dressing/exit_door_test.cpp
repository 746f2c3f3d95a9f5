#include "world/dressing/exit_door.h"

#include <gtest/gtest.h>

#include "game/run/discovery.h"
#include "platform/physics/character_controller.h"
#include "platform/render/light.h"
#include "player/player_controller.h"
#include "rock/debris/debris_pool.h"
#include "support/bare_world.h"
#include "ui/screens/ending_screen.h"
#include "world/definition/worlds.h"

namespace {

class Door : public testing::Test, public BareWorld {
 protected:
  Door() { builder->Build(Worlds::Find("solitary")); }
  ~Door() override { EndingScreen::Forget(); }

  ExitDoor& Lock() const { return *builder->ExitDoor()->Get<ExitDoor>(); }
  const Light& Daylight() const { return *builder->ExitDoor()->FirstBelow<Light>(); }
  float Swing() const { return AngleBetween(builder->ExitDoor()->FindChild("Hinge")->LocalRotation(), Quat()); }
  Vec3 InFront(float metres) const { return builder->ExitDoor()->PointToWorld({0, 0.05f, metres}); }
};

TEST_F(Door, EasesThePlayerBackSweepsTheFloorAndOpensOntoDaylight) {
  Node& player = Node::Create("Player");
  player.Add<CharacterController>();
  auto& controller = player.Add<PlayerController>();
  controller.cameraPivot = player.AddChild("Pivot");
  controller.Teleport(InFront(0.5f), 180, 10);
  DebrisPool::I->AddRest(InFront(1) + Axis::Right * 0.4f, Quat(), 0.11f, 8);
  DebrisPool::I->AddRest(InFront(2.1f) + Axis::Right * 0.6f, Quat(), 0.11f, 8);
  EXPECT_EQ(Lock().Code(), "40-2-19");
  EXPECT_TRUE(Lock().Verb());

  Lock().Unlock();
  EXPECT_TRUE(Discovery::Has("escaped"));
  EXPECT_FALSE(Lock().Verb());
  harness.Run(0.55);
  EXPECT_NEAR(player.Position().z, InFront(1.75f).z, 0.01f);
  EXPECT_EQ(controller.Pitch(), 10);
  EXPECT_EQ(DebrisPool::I->RestCount() + DebrisPool::I->PhysicsCount(), 1);
  EXPECT_FALSE(Daylight().Running());

  harness.Run(2.4);
  EXPECT_FALSE(EndingScreen::Open());
  ASSERT_TRUE(harness.RunUntil(EndingScreen::Open, 0.3));
  EXPECT_NEAR(Daylight().intensity, 8, 0.1f);
  EXPECT_NEAR(Swing(), 91, 1.5f);
  harness.Run(0.5);
  EXPECT_NEAR(Swing(), 100, 0.1f);
  const Vec3 leaf = builder->ExitDoor()->FindBelow("Door leaf")->Position();
  EXPECT_GT(builder->ExitDoor()->PointToLocal(leaf).z, 0.5f) << "it opens inwards";
}

TEST_F(Door, StandsOpenWithoutCeremonyInAnEscapedRun) {
  Lock().RestoreState();
  EXPECT_FALSE(Lock().IsOpen());

  Discovery::Set("escaped");
  Lock().RestoreState();
  Lock().Unlock();
  harness.Run(3.5);
  EXPECT_NEAR(Swing(), 100, 0.1f);
  EXPECT_TRUE(Daylight().Running());
  EXPECT_EQ(Daylight().intensity, 6);
  EXPECT_FALSE(EndingScreen::Open());
}

}  // namespace
