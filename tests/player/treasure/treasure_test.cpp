/*
 * Plays out how treasure is found, carried, thrown and aimed at, using simulated mouse and key
 * input in a small player world. A test builds the world, places the player or the treasure, and
 * lets the harness run before it reads the outcome, since flights, falls and outlines take time to
 * settle. Placer, Valuable and Interactor are reached through statics, so the world object has to
 * exist before they are used.
 */
#include <gtest/gtest.h>

#include "game/progress/wallet.h"
#include "game/services/loc.h"
#include "platform/canvas/canvas.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "player/interactable.h"
#include "player/interactor.h"
#include "player/treasure/placer.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"
#include "support/player_world.h"
#include "support/screen_checks.h"
#include "ui/hud/hud.h"
#include "world/building/treasures.h"
#include "world/dressing/decor.h"

namespace {

const Vec3 OnFloor{1.5f, 0, 2};

/// A gold bar lies one cell behind the north wall's face, at eye height.
struct Prospector : PlayerWorld {
  Prospector() : bar(Treasures::Bury(*Treasures::I->Find(TreasureTitle::GoldBar), {Side::N, 0, 1.5f, 0.125f})) {
    Valuable::Found.Subscribe(*body, [this](Valuable&) { ++found; });
  }

  // Removes a patch 7 cells wide (-3 to +3), 6 high (-2 to +3) and 1 deep: the single layer that
  // covers the bar. The 0.3 seconds give the bar time to react to being laid bare.
  void Uncover() {
    // z = 3.01 lies just behind the face at z = 3, so the lookup lands inside the first layer
    // instead of on its boundary.
    const WallCell face = VoxelWall::At({0, 1.5f, 3.01f});
    face.wall->Carve(face.voxel - IVec3(3, 2, 0), face.voxel + IVec3(3, 3, 0));
    harness.Run(0.3);
  }

  void Carry(int count) const {
    for (int i = 0; i < count; ++i) Placer::I->Add(DropTreasure(OnFloor), true);
  }

  Ref<Valuable> bar;
  int found = 0;
};

// A buried or stowed treasure still exists but has its renderer switched off, so the renderer is
// asked and not the node.
bool Drawn(const Valuable& treasure) { return treasure.Owner().FirstBelow<MeshRenderer>()->Enabled(); }
bool HandsHold() {
  const Node* hands = Scene::FindNode("CarryingHands");
  return hands && hands->ActiveInScene();
}
// The outline is an extra material on the mesh, so a second entry in the list means that it is
// shown.
bool Outlined(Node& node) { return node.FirstBelow<MeshRenderer>()->materials.size() > 1; }

TEST(Treasure, IsPunchedFreeFliesToTheArmsAndIsThrownIntoTheShredder) {
  Prospector game;
  EXPECT_FALSE(Drawn(*game.bar));
  // The middle of a cell: 0.1875 is 1.5 cells of 0.125. This first blow brings the bar into view
  // but does not yet free it.
  game.LookAt({0.1875f, 1.6875f, 3});
  game.Hold(MouseButton::Left, 0.45);
  game.harness.Run(0.3);
  EXPECT_TRUE(Drawn(*game.bar));
  EXPECT_TRUE(game.bar->Buried());

  game.LookAt({-0.0625f, 1.5625f, 3});
  game.Hold(MouseButton::Left, 0.45);
  game.harness.Run(0.3);
  EXPECT_TRUE(game.bar->InFlight());
  game.harness.Run(2);
  EXPECT_EQ(game.found, 1);
  EXPECT_EQ(Placer::I->Count(), 1);
  // Once stowed, the bar counts as carried but stays out of sight until the heap is selected with
  // Digit3.
  EXPECT_FALSE(Drawn(*game.bar));
  EXPECT_FALSE(HandsHold());

  game.harness.Tap(Key::Digit3);
  EXPECT_TRUE(Drawn(*game.bar));
  EXPECT_TRUE(HandsHold());
  game.LookAt({0, 0.7f, 0.4f});
  game.harness.Tap(Key::E);
  EXPECT_EQ(game.Rig().Current(), PunchRig::Tool::Hands);
  EXPECT_FALSE(HandsHold());
  game.harness.Run(2);
  // The Ref turns false when its treasure is destroyed, which shows that the shredder consumed the
  // bar.
  EXPECT_FALSE(game.bar);
  EXPECT_EQ(Wallet::Money(), 900);
}

TEST(Treasure, IsPushedOutOfTheRockWhenTheArmsAreFull) {
  Prospector game;
  game.Carry(Placer::MaxCarried);
  game.Uncover();
  EXPECT_TRUE(game.bar->CanPickUp());
  // The treasures laid on the arms by Carry raise no Found event, so the bar alone accounts for
  // the 1.
  EXPECT_EQ(game.found, 1);
}

TEST(Treasure, DropsWithinReachWhenTheArmsFillDuringItsFlight) {
  Prospector game;
  Node::Create("Hud").Add<Hud>(game.Rig());
  game.harness.Step();
  // As the pause menu would, which is not here.
  Hud::Canvas()->Get<Canvas>()->SetEnabled(true);
  game.Uncover();
  ASSERT_EQ(Valuable::Flying(), 1);
  // The arms must fill after the bar has taken off. Filled earlier, they would stop the flight
  // from starting, as in the test before.
  game.Carry(Placer::MaxCarried);
  game.StandAt({2, 0.02f, 2.82f});
  ASSERT_TRUE(game.harness.RunUntil([] { return Valuable::Flying() == 0; }, 4));
  EXPECT_NE(FindLabel(Loc::T("find.arms_full")), nullptr);
  game.harness.Run(2);
  EXPECT_LT(game.bar->Owner().Position().y, 0.2f);

  game.StandAt({2, 0.02f, 1.5f});
  game.LookAt(game.bar->Body()->WorldBounds().Center());
  game.harness.Tap(Key::E);
  EXPECT_FALSE(game.bar->Held());
  // Destroying one carried treasure makes room for one more, so the same key press that was just
  // refused now succeeds.
  Placer::I->Carried().front()->Owner().Destroy();
  game.harness.Tap(Key::E);
  EXPECT_TRUE(game.bar->Held());
}

TEST(Treasure, GlowsThroughDebrisButNotThroughAWall) {
  PlayerWorld game;
  const Valuable& bar = game.DropTreasure(OnFloor);
  const auto glows = [&] {
    // Half a second passes before each reading, so a change made just before the call has taken
    // effect.
    game.harness.Run(0.5);
    return bar.Owner().FindBelow("Glimpse")->Get<MeshRenderer>()->Enabled();
  };
  EXPECT_FALSE(glows());
  const Vec3 middle = bar.Body()->WorldBounds().Center();
  DebrisPool::I->AddRest(Lerp(middle, game.Eye().Position(), 0.3f), Quat(), VoxelWall::VoxelSize, VoxelWall::Concrete);
  EXPECT_TRUE(glows());
  // The box stands at 60 % of the way from the bar to the eye and the cube at 30 %. Both now cover
  // the bar, and the wall has to win.
  Node::Create("Wall").Add<BoxCollider>(Lerp(middle, game.Eye().Position(), 0.6f), Vec3(0.3f));
  EXPECT_FALSE(glows());
}

TEST(Interaction, OutlinesATreasureThroughAPropButNotThroughAWall) {
  PlayerWorld game;
  Node& bar = game.DropTreasure(OnFloor).Owner();
  Node& screen = Node::Create("Screen");
  screen.Add<BoxCollider>(Lerp(OnFloor, game.Eye().Position(), 0.5f), Vec3(0.3f));
  game.LookAt(OnFloor + Axis::Up * 0.05f);
  EXPECT_FALSE(Interactor::HasTarget());

  // The same collider stays in place; the added Decor is what makes it a prop that the aim passes
  // through.
  screen.Add<Decor>();
  game.harness.Step();
  EXPECT_TRUE(Interactor::HasTarget());
  EXPECT_TRUE(Outlined(bar));
  game.harness.Tap(Key::Escape);
  EXPECT_FALSE(Interactor::HasTarget());
  EXPECT_FALSE(Outlined(bar));
}

/// Can be pulled once.
struct Lever final : Interactable {
  // An empty verb means that there is nothing left to do here, so the next key press goes to the
  // heap instead.
  std::optional<std::string> Verb() const override { return pulled ? std::nullopt : std::optional("PULL"); }
  void Interact() override { pulled = true; }

  bool pulled = false;
};

TEST(Interaction, UsesAThingBeforeItThrowsTheHeap) {
  Prospector game;
  game.Carry(3);
  Node& node = Node::Create("Lever");
  node.Add<BoxCollider>(game.Eye().PointToWorld({0, 0, 1.1f}), Vec3(0.1f));
  const Lever& lever = node.Add<Lever>();
  game.harness.Tap(Key::Digit3);

  game.harness.Tap(Key::E);
  EXPECT_TRUE(lever.pulled);
  EXPECT_EQ(Placer::I->Count(), 3);
  game.harness.Tap(Key::E);
  EXPECT_EQ(Placer::I->Count(), 0);
}

TEST(Interaction, AHeapThrownAtAWallStaysOnThisSideOfIt) {
  Prospector game;
  game.Carry(Placer::MaxCarried);
  game.StandAt({2, 0.02f, 2.8f});
  game.harness.Tap(Key::Digit3);
  game.harness.Tap(Key::E);
  game.harness.Run(3);
  for (const Valuable* treasure : Valuable::All) {
    // Skips the fixture's own bar, which is still in the rock beyond z = 3 and would fail the
    // check.
    if (!treasure->Buried()) {
      EXPECT_LT(treasure->Body()->WorldBounds().Center().z, 3);
    }
  }
}

}  // namespace
