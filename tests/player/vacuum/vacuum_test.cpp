/*
 * Checks what the vacuum sucks in, stores and blows out, where it aims, and what its tank gauge
 * shows. Sweeper stands the player before a patch of open floor with the vacuum in hand; cubes are
 * then laid there or put straight into the stored list, and a mouse button is held while the world
 * runs. The gauge tests need no vacuum: they fill a VacuumState by hand and inspect the labels and
 * lights that result.
 */
#include "player/vacuum/vacuum.h"

#include <gmock/gmock.h>

#include "game/progress/progress.h"
#include "game/services/loc.h"
#include "platform/canvas/canvas.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "player/vacuum/suction.h"
#include "player/vacuum/tank_gauge.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"
#include "support/player_world.h"
#include "support/screen_checks.h"
#include "ui/kit/notebook.h"
#include "world/dressing/decor.h"

namespace {

// The height is half of a 0.125 cube, so a cube laid here touches the floor.
const Vec3 Spot{2, 0.0625f, -0.5f};

/// Aims the vacuum at a spot of open floor.
struct Sweeper : PlayerWorld {
  Sweeper() {
    // The player has to stand in place before LookAt, because the aim depends on where the eye is.
    StandAt({2, 0.02f, -2.2f});
    harness.Tap(Key::Digit2);
    LookAt(Spot);
  }

  static void LayCube(int tier, Vec3 at = Spot) { DebrisPool::I->AddRest(at, Quat(), VoxelWall::VoxelSize, tier); }

  // Bound after the PlayerWorld base is built and before the constructor body runs, so the base
  // must already have created the vacuum.
  Vacuum& vacuum = *Vacuum::I;
};

TEST(Vacuum, TheLastCubeInIsTheFirstOutAndBlowingWinsOverSucking) {
  Sweeper game;
  // One cube is laid and swallowed at a time, which makes the stored order certain: the newest is
  // at the back of the list.
  for (const int tier : {VoxelWall::Granite, VoxelWall::Clay}) {
    game.LayCube(tier);
    game.Hold(MouseButton::Left, 1);
  }
  EXPECT_THAT(game.vacuum.StoredTiers(), testing::ElementsAre(VoxelWall::Granite, VoxelWall::Clay));

  game.harness.Press(MouseButton::Left);
  // With both buttons down, a single step takes the clay off the back. Had sucking won, the list
  // would not have shrunk.
  game.harness.Press(MouseButton::Right);
  game.harness.Step();
  EXPECT_THAT(game.vacuum.StoredTiers(), testing::ElementsAre(VoxelWall::Granite));
  game.harness.Run(1.5);
  EXPECT_EQ(game.CubesLying(), 2);
}

TEST(Vacuum, FillsToItsCapacityAndDropsTheRest) {
  Sweeper game;
  // 117 stored leaves room for 3 of the 9 cubes, so the tank ends at 120 and 6 stay on the floor.
  game.vacuum.StoredTiers().assign(117, VoxelWall::Concrete);
  // Lays a 3 by 3 grid around the spot. A spacing of 0.13 keeps cubes of 0.125 just apart; i = 5
  // gives the offset (0.13, 0, 0).
  for (int i = 0; i < 9; ++i) game.LayCube(VoxelWall::Brick, Spot + Vec3(i % 3 - 1, 0, i / 3 - 1) * 0.13f);
  game.harness.Press(MouseButton::Left);
  game.harness.Run(4);
  EXPECT_EQ(game.vacuum.Stored(), 120);
  EXPECT_EQ(game.CubesLying(), 6);
  // Cubes that were already on their way up when the tank filled must have come down again.
  DebrisPool::I->ForEachCube([](Vec3 position, auto...) { EXPECT_LT(position.y, 0.3f); });
}

TEST(Vacuum, ReachesThroughAPropButNotThroughAWall) {
  for (const bool prop : {true, false}) {
    // A new world for each pass, so that neither the screen nor a stored cube carries over.
    Sweeper game;
    Node& screen = Node::Create("Screen");
    screen.Add<BoxCollider>(Spot + Vec3(0, 0.5f, -0.2f), Vec3(1.5f, 1.2f, 0.05f));
    if (prop) screen.Add<Decor>();
    game.LayCube(VoxelWall::Concrete);
    game.Hold(MouseButton::Left, 1);
    EXPECT_EQ(game.vacuum.Stored(), prop ? 1 : 0);
  }
}

TEST(Vacuum, BlowsMoreSlowlyAndThenNotAtAllAsTheAirFills) {
  // Pairs of cubes already in the air and cubes expected to leave the tank in 0.31 seconds.
  for (const auto& [flying, blown] : {std::pair{0, 13}, {900, 5}, {1200, 0}}) {
    Sweeper game;
    game.vacuum.StoredTiers().assign(50, VoxelWall::Concrete);
    for (int i = 0; i < flying; ++i) {
      // Fills layers of 20 by 20 cubes, 0.2 apart so that they do not overlap. For i = 425 the
      // position is (-8, 13, -9) * 0.2, in the second layer.
      DebrisPool::I->Spawn(Vec3(i % 20 - 13, 12 + i / 400, i / 20 % 20 - 10) * 0.2f, Vec3(0), VoxelWall::Concrete);
    }
    game.Hold(MouseButton::Right, 0.31);
    // Two cubes of slack allow for timing, but with 1200 in the air not even one may leave.
    EXPECT_NEAR(50 - game.vacuum.Stored(), blown, flying == 1200 ? 0 : 2) << flying;
  }
}

TEST(Vacuum, NeverBlowsCubesIntoTheRockThatItTouches) {
  Sweeper game;
  game.vacuum.SetModel(5);
  game.vacuum.StoredTiers().assign(20, VoxelWall::Concrete);
  // This leaves 0.2 between the player and the wall's face at z = 3, so the gun reaches the rock.
  game.StandAt({2, 0.02f, 2.8f});
  game.Hold(MouseButton::Right, 1);
  game.harness.Run(2);
  EXPECT_EQ(game.CubesLying(), 20);
  DebrisPool::I->ForEachCube([](Vec3 position, auto...) { EXPECT_FALSE(VoxelWall::SolidAt(position)); });
}

TEST(Vacuum, EveryGunPointsAtTheEndOfItsRange) {
  Sweeper game;
  for (int level = 0; level < Vacuum::ModelCount; ++level) {
    Progress::SetLevel(UpgradeId::VacuumCapacity, level);
    Progress::SetLevel(UpgradeId::VacuumRange, level);
    Progress::Apply();
    game.harness.Step(2);
    const Node& tip = *Scene::FindNode("Tip");
    // Takes the point at full range ahead of the tip into the eye's own space. Vec2 drops the
    // depth, so what is left is the distance from the line of sight, which must be almost nothing.
    const Vec3 end = game.Eye().PointToLocal(tip.Position() + tip.Forward() * Progress::VacuumRange(level));
    EXPECT_LT(Length(Vec2(end)), 0.02f) << level;
    EXPECT_EQ(Vacuum::IconName(), "vacuum_l" + std::to_string(level + 1));
  }
}

TEST(Vacuum, AimsAtAPileOrWithoutADebrisPoolAtTheFloorBeneathIt) {
  Sweeper game;
  game.LayCube(VoxelWall::Concrete);
  const Vec3 eye = game.Eye().Position();
  const Muzzle muzzle{.eye = eye, .view = Normalized(Spot - eye)};
  EXPECT_GT(Suction::AimPoint(muzzle, 9).y, 0.01f);

  // Without a pool there are no piles to find, and the aim has to fall back to the floor at y = 0
  // instead of failing.
  DebrisPool::I->Owner().Destroy();
  EXPECT_NEAR(Suction::AimPoint(muzzle, 9).y, 0, 1e-4f);
}

TEST(TankGauge, LightsALedForTheFirstCubeAndFitsItsWordsInEveryLanguage) {
  const PlayerWorld game;
  for (const Loc::Language& language : Loc::All) {
    Loc::SetLanguage(language.Code);
    Node& canvas = Canvas::Create("Gauge", 0).Owner();
    TankGauge& gauge = TankGauge::Create(canvas, 0);
    VacuumState vacuum;
    vacuum.capacity = 7500;
    // One cube in 7500 is about 0.013 % of the tank, far too little for a light by its share
    // alone, yet the first one must be lit.
    vacuum.storedTiers.resize(1);
    // The flags are not reset between passes, so the gauge is shown sucking, then also blowing,
    // then also full.
    for (bool* flag : {&vacuum.sucking, &vacuum.blowing, &vacuum.fullWarning}) {
      *flag = true;
      gauge.Show(vacuum);
      EXPECT_THAT(TextFaults(), testing::IsEmpty()) << language.Code;
    }
    const auto alpha = [&](const char* led) { return canvas.FindBelow(led)->Get<Graphic>()->color.a; };
    EXPECT_GT(alpha("Led0"), 2 * alpha("Led1"));
    canvas.Destroy();
  }
}

TEST(TankGauge, TheCapacityNeverGlowsAndTheRestTurnsToAlarmWhenFull) {
  const PlayerWorld game;
  Node& canvas = Canvas::Create("Gauge", 0).Owner();
  TankGauge& gauge = TankGauge::Create(canvas, 0);
  VacuumState vacuum;
  vacuum.capacity = 120;
  for (const bool full : {false, true}) {
    vacuum.fullWarning = full;
    gauge.Show(vacuum);
    for (const Label* text : canvas.AllBelow<Label>()) {
      // The slash marks the capacity label, which keeps no special material in either state.
      if (text->text.starts_with("/ ")) {
        EXPECT_EQ(text->material, nullptr) << "full " << full;
      } else {
        ASSERT_NE(text->material, nullptr) << text->text;
        // Compares two truths, so the check works both ways: alarm when full, and no alarm when
        // not.
        EXPECT_EQ(text->material == Notebook::AlarmMat(), full) << text->text;
        EXPECT_NE(text->material, Notebook::GlowMat()) << "a copy in the gun's colour: " << text->text;
      }
    }
  }
}

}  // namespace
