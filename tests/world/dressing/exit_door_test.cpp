/*
 * Runs the exit door of the "solitary" world on simulated time and checks the unlocking with its
 * push, sweep, swing and ending, then the door already open in an escaped run, then the view
 * through it. The fixture builds the world and reaches the door through the builder, and places
 * are given in door space, where positive z leads into the room. The "escaped" discovery links the
 * cases: unlocking sets it, and RestoreState opens the door only once it is set.
 */
#include "world/dressing/exit_door.h"

#include <gtest/gtest.h>

#include "game/run/discovery.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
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
  // The screen is reached through static calls, not through the fixture, so it is cleared here
  // before another test asserts that it is closed.
  ~Door() override { EndingScreen::Forget(); }

  ExitDoor& Lock() const { return *builder->ExitDoor()->Get<ExitDoor>(); }
  const Light& Daylight() const { return *builder->ExitDoor()->FirstBelow<Light>(); }
  // The angle from the identity rotation has no sign, so it can't tell inwards from outwards; the
  // leaf's local z settles that.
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
  // Resting and moving cubes are added up, so one merely knocked loose would still count; of the
  // two, one must be gone.
  EXPECT_EQ(DebrisPool::I->RestCount() + DebrisPool::I->PhysicsCount(), 1);
  EXPECT_FALSE(Daylight().Running());

  harness.Run(2.4);
  EXPECT_FALSE(EndingScreen::Open());
  // By now 0.55 + 2.4 = 2.95 seconds have passed, so the ending must open before 3.25, while the
  // door is at about 91 of its 100 degrees.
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
  // Unlocking after the restore must not replay the scene: 3.5 seconds is past the moment the
  // ending opens above, and the daylight holds 6 instead of nearing 8.
  Lock().Unlock();
  harness.Run(3.5);
  EXPECT_NEAR(Swing(), 100, 0.1f);
  EXPECT_TRUE(Daylight().Running());
  EXPECT_EQ(Daylight().intensity, 6);
  EXPECT_FALSE(EndingScreen::Open());
}

TEST_F(Door, OpensOntoSkyAboveAndMeadowBelowThatKeepTheirDistances) {
  Discovery::Set("escaped");
  Lock().RestoreState();
  const Node& door = *builder->ExitDoor();
  Camera& eye = Node::Create("Eye").Add<Camera>();
  // Reads the pixel from a fresh frame at the eye's current pose, so standAt must come first. A
  // failed EXPECT_TRUE doesn't stop the test, hence the clamp that keeps the read inside the
  // bitmap.
  const auto pixel = [&](Vec3 local) {
    const Vec3 screen = eye.WorldToScreen(door.PointToWorld(local));
    const Bitmap frame = harness.Draw();
    const IVec2 at(FloorToInt(screen.x), FloorToInt(screen.y));
    EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x < frame.size.x && at.y < frame.size.y) << at.x << " " << at.y;
    return frame.At(std::clamp(at.x, 0, frame.size.x - 1), std::clamp(at.y, 0, frame.size.y - 1));
  };
  const auto standAt = [&](float across) {
    eye.Owner().SetPosition(door.PointToWorld({across, 1.4f, 2}));
    eye.Owner().SetRotation(LookRotation(door.PointToWorld({0, 1.1f, 0}) - eye.Owner().Position(), Axis::Up));
  };
  standAt(0);
  const Vec3 sky{0, 1.8f, -0.12f};
  const Vec3 meadow{0, 0.6f, -0.12f};
  const Color32 above = pixel(sky);
  const Color32 below = pixel(meadow);
  EXPECT_GT(std::min({above.r, above.g, above.b}), 120) << "a bright sky";
  EXPECT_GT(below.g, std::max(below.r, below.b)) << "green grass";

  // A step aside shows other grass through the same spot of the doorway, but the same sky.
  standAt(0.4f);
  const Color32 skyAside = pixel(sky);
  EXPECT_LT(std::abs(skyAside.b - above.b) + std::abs(skyAside.r - above.r), 40);
  const Vec3 lower{0, 0.2f, -0.12f};
  standAt(0);
  const Color32 ground = pixel(lower);
  standAt(0.4f);
  EXPECT_NE(pixel(lower), ground) << "the meadow lies beyond the doorway, not on it";
}

}  // namespace
