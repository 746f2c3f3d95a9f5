/*
 * Puts dynamite and C4 on rock with a simulated click and follows them to the blast. The tests
 * find the parts by node name: the plain name is the charge on the wall, with "Held" added it is
 * the one in the hand, and with "Ghost" the preview. Fuses run on game time, so the tests advance
 * the harness to just before and just after the moment they expect.
 */
#include <gtest/gtest.h>

#include "game/progress/achievements.h"
#include "game/progress/progress.h"
#include "game/run/stats.h"
#include "platform/core/time.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "player/explosives/dynamite.h"
#include "rock/walls/voxel_wall.h"
#include "support/player_world.h"

namespace {

/// Holds one charge.
struct Blaster : PlayerWorld {
  // The item must be given before the key is tapped, because the toolbar skips tools that the
  // player does not own. With only one kind of charge owned, Digit3 selects it whichever kind it
  // is.
  explicit Blaster(ShopItemId item) {
    Progress::GiveOne(item);
    harness.Tap(Key::Digit3);
    harness.Run(0.25);
  }

  // Looks up the cell 7.5 cm along the charge's forward axis, which points into the rock, and
  // carves around it. The wall pointer is used unchecked, so the charge must still be sitting on
  // rock.
  static void RemoveRockBehind(const Node& charge) {
    const WallCell behind = VoxelWall::At(charge.Position() + charge.Forward() * 0.075f);
    behind.wall->Carve(behind.voxel - 1, behind.voxel + 1);
  }
};

TEST(Charges, ExplodeWhenTheirTimeIsUpAndLeaveTheFistsInHand) {
  const std::tuple<ShopItemId, const char*, double, int> kinds[] = {{ShopItemId::Dynamite, "Dynamite", 3, 500},
                                                                    {ShopItemId::C4, "C4", 4, 1800}};
  for (const auto& [item, name, fuse, cells] : kinds) {
    // A new world for each kind starts the count of broken cubes at zero again.
    Blaster game(item);
    game.harness.Click();
    // The only charge has been spent, so the rig falls back to the fists.
    EXPECT_EQ(Progress::Count(item), 0);
    EXPECT_EQ(game.Rig().Current(), PunchRig::Tool::Hands);

    game.harness.Run(fuse - 0.1);
    // Half a second passes while game time stands still. A fuse on real time would burn through
    // its last 0.1 s here.
    Time::SetScale(0);
    game.harness.Run(0.5);
    EXPECT_EQ(Stats::CubesBroken, 0) << name;
    Time::SetScale(1);
    // Just more than the 0.1 s that was left: 2.9 + 0.12 is 3.02 s for dynamite.
    game.harness.Run(0.12);
    EXPECT_GT(Stats::CubesBroken, cells) << name;
    EXPECT_EQ(Scene::FindNode(name), nullptr);
    EXPECT_EQ(Achievements::IsEarned(Achievements::FireInTheHole), item == ShopItemId::Dynamite);
  }
}

TEST(Charges, AreHeldInAHandWhileTheirPreviewIsNot) {
  for (const auto& [item, name] : {std::pair{ShopItemId::Dynamite, "Dynamite"}, {ShopItemId::C4, "C4"}}) {
    Blaster game(item);
    EXPECT_TRUE(Scene::FindNode(std::string(name) + "Held")->FindBelow("HoldingHand")) << name;
    EXPECT_FALSE(Scene::FindNode(std::string(name) + "Ghost")->FindBelow("HoldingHand")) << name;
  }
}

TEST(Charges, StickOnlyToRockWithinReach) {
  Blaster game(ShopItemId::Dynamite);
  // Counts as red when the green channel of the preview's first material is below one half.
  const auto ghostIsRed = [] {
    return Scene::FindNode("DynamiteGhost")->FirstBelow<MeshRenderer>()->materials[0]->GetColor("_Color").g < 0.5f;
  };
  EXPECT_FALSE(ghostIsRed());
  // The first point is on the wall but too far to the side, the second is near enough but on the
  // floor.
  for (const Vec3& target : {Vec3(2.9f, 1, 3), Vec3(0, 0, 2)}) {
    game.LookAt(target);
    game.harness.Click();
    EXPECT_TRUE(ghostIsRed());
  }
  EXPECT_EQ(Progress::Count(ShopItemId::Dynamite), 1);
}

TEST(Charges, DynamiteFallsAndBurnsOnWhenItsRockGoes) {
  Blaster game(ShopItemId::Dynamite);
  game.harness.Click();
  // The reference turns false once the node is destroyed, which is how the end of the stick is
  // seen below.
  const Ref<Node> stick = Scene::FindNode("Dynamite");
  game.RemoveRockBehind(*stick);
  // At 2.8 of its 3 seconds the stick must lie on the floor unexploded. Another 0.25 s takes it
  // past the fuse, so the fall neither restarts nor stops the burning.
  game.harness.Run(2.8);
  EXPECT_NEAR(stick->Position().y, 0.06f, 0.06f);
  game.harness.Run(0.25);
  EXPECT_FALSE(stick);
}

TEST(Charges, C4GoesOffAtOnceWhenItsRockGoes) {
  Blaster game(ShopItemId::C4);
  game.harness.Click();
  game.RemoveRockBehind(*Scene::FindNode("C4"));
  // A single frame, with nearly all of the 4 s fuse left, so only the lost rock can have set it
  // off.
  game.harness.Step();
  EXPECT_GT(Stats::CubesBroken, 1000);
}

TEST(Charges, ABlastThrowsALooseTreasure) {
  const PlayerWorld game;
  const Valuable& treasure = game.DropTreasure({-1.5f, 0, 0});
  // The blast is half a metre east of the treasure, so the push must be westward, towards negative
  // x, as well as up.
  Dynamite::Detonate({-1, 0, 0}, Axis::Up, Dynamite::Radius, Dynamite::Damage, 0);
  const Vec3 velocity = treasure.Owner().Get<RigidBody>()->Velocity();
  EXPECT_LT(velocity.x, -1);
  EXPECT_GT(velocity.y, 1);
}

}  // namespace
