/*
 * Plays the trade of broken rock for money from end to end. Cubes start as punched wall, as
 * entries in the vacuum's tank or as debris spawned by the shredder; simulated keys and mouse
 * buttons then suck them up or blow them out, and the wallet shows what was paid. The tests rest
 * on one balance: a cube lies in the debris pool, sits in the tank or has been shredded. Debris,
 * vacuum, stats and wallet are reached as globals, so a PlayerWorld has to be built before any of
 * them is read.
 */
#include <gtest/gtest.h>

#include "game/progress/progress.h"
#include "game/progress/wallet.h"
#include "game/run/stats.h"
#include "platform/physics/rigid_body.h"
#include "player/vacuum/vacuum.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"
#include "support/player_world.h"

namespace {

const Vec3 ShredderMouth{0, 0.75f, 0.4f};

/// What the shredder owes for so many cubes of concrete or brick.
int PayFor(std::int64_t cubes) { return static_cast<int>(cubes * 65 / 100); }

// The callback overwrites its result at each visit, so the last cube visited wins. With an empty
// pool it is never called and the result stays empty, which ends the sweeping loop below.
std::optional<Vec3> AnyCube() {
  std::optional<Vec3> found;
  DebrisPool::I->ForEachCube([&](Vec3 position, auto...) { found = position; });
  return found;
}

// The parameter is the frame rate at which the PlayerWorld is stepped.
class Earning : public testing::TestWithParam<int> {};

TEST_P(Earning, PunchedRockIsSuckedUpBlownIntoTheShredderAndPaidFor) {
  PlayerWorld game(GetParam());
  Harness& harness = game.harness;
  const Vacuum& vacuum = *Vacuum::I;

  game.LookAt({0.0625f, 1.3125f, 3});
  game.Hold(MouseButton::Left, 0.3);
  // With the punch before the loop this makes four. Their aim points lie at least half a metre
  // apart, so the craters do not share cells: 4 punches of 5 cubes give 20.
  for (const float x : {-0.4375f, 0.5625f, -0.9375f}) {
    harness.Run(0.3);
    game.LookAt({x, 1.3125f, 3});
    game.Hold(MouseButton::Left, 0.3);
  }
  harness.Run(3);
  EXPECT_EQ(Stats::CubesBroken, 20);
  EXPECT_EQ(game.CubesLying(), 20);

  harness.Tap(Key::Digit2);
  // The limit of 20 sweeps turns a cube that cannot be reached into a failed assertion instead of
  // an endless loop. No frame runs between this check and the dereference in the body, so the pool
  // cannot empty in between.
  for (int sweep = 0; sweep < 20 && AnyCube(); ++sweep) {
    game.LookAt(*AnyCube());
    game.Hold(MouseButton::Left, 0.8);
    harness.Run(0.2);
    // Checked after each sweep, so that a lost or doubled cube is caught close to the moment it
    // happens.
    ASSERT_EQ(game.CubesLying() + vacuum.Stored(), 20);
  }
  ASSERT_EQ(vacuum.Stored(), 20);

  game.LookAt(ShredderMouth + Axis::Up * 0.15f);
  game.Hold(MouseButton::Right, 1);
  harness.Run(2);
  EXPECT_EQ(vacuum.Stored(), 0);
  EXPECT_EQ(game.CubesLying(), 0);
  // 20 * 65 / 100 is 13 with nothing left over.
  EXPECT_EQ(Wallet::Money(), 13);
}

TEST_P(Earning, NoCubeIsLostOrPaidTwiceWhenTheMachinesFightOverThem) {
  PlayerWorld game(GetParam());
  constexpr int Cubes = 120;
  // Writes the tank's contents directly, one tier per cube, which spares the test the digging.
  Vacuum::I->StoredTiers().assign(Cubes, VoxelWall::Concrete);
  game.harness.Tap(Key::Digit2);

  for (int round = 0; round < 12; ++round) {
    // The aim steps through 0, 0.25 and 0.5 m to the side of the mouth, so part of the stream
    // misses and leaves cubes for the vacuum to pull back.
    game.LookAt(ShredderMouth + Vec3(0.25f * static_cast<float>(round % 3), 0.3f, 0));
    game.Hold(MouseButton::Right, 0.3);
    game.Hold(MouseButton::Left, 0.35);
    game.harness.Tap(Key::Digit1);
    game.harness.Tap(Key::Digit2);
  }
  game.harness.Run(3);

  // A cube that is neither lying nor stored must have been shredded. One that vanished unpaid
  // would leave the wallet short of this count, and one paid twice would push it over.
  const int shredded = Cubes - game.CubesLying() - Vacuum::I->Stored();
  // Without these two lower bounds the balance would also hold if nothing had moved at all. PayFor
  // rounds the whole sum down once, not cube by cube: 21 cubes give 1365 / 100, which is 13.
  EXPECT_GT(shredded, 20);
  EXPECT_GT(Vacuum::I->Collected(), 5);
  EXPECT_EQ(Wallet::Money(), PayFor(shredded));
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, Earning, testing::Values(30, 60, 240), testing::PrintToStringParamName());

/// A full tank blown at the shredder from where a player stands, with the crosshair on a point over its middle.
struct Stream {
  // Also serves as the test's name suffix, so it must be unique and made of letters, digits or
  // underscores.
  std::string name;
  Vec3 feet;
  // Only the height varies; x and z of the aim point are those of the mouth.
  float aimHeight;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Stream.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const Stream& stream, std::ostream* out) { *out << stream.name; }

class ShredderStream : public testing::TestWithParam<Stream> {};

TEST_P(ShredderStream, IsPaidForNearlyWholeFromAnySide) {
  PlayerWorld game;
  const int cubes = Progress::VacuumCapacity(0);
  Vacuum::I->StoredTiers().assign(cubes, VoxelWall::Concrete);
  game.harness.Tap(Key::Digit2);
  game.StandAt(GetParam().feet);
  game.LookAt({ShredderMouth.x, GetParam().aimHeight, ShredderMouth.z});
  game.Hold(MouseButton::Right, 4);
  game.harness.Run(3);
  // With the tank empty, any missing pay comes from cubes that missed the shredder.
  ASSERT_EQ(Vacuum::I->Stored(), 0);
  // One cube in ten may miss. For a tank of 100 that makes 90 * 65 / 100, so at least 58.
  EXPECT_GE(Wallet::Money(), PayFor(cubes * 9 / 10));
}

// Aimed at the mouth, or a quarter of a metre lower, into the hopper.
INSTANTIATE_TEST_SUITE_P(Table, ShredderStream,
                         testing::Values(Stream{"MouthFromTwoMetresSouth", {0, 0.02f, -1.6f}, 0.75f},
                                         Stream{"MouthFromTwoAndAHalfMetresWest", {-2.5f, 0.02f, 0.4f}, 0.75f},
                                         Stream{"HopperFromOnePointSixMetresNorth", {0, 0.02f, 2}, 0.5f},
                                         Stream{"HopperFromOnePointTwoMetresEast", {1.2f, 0.02f, 0.4f}, 0.5f}),
                         [](const testing::TestParamInfo<Stream>& stream) { return stream.param.name; });

TEST(Shredder, TakesInWhatComesToRestOnItsRim) {
  PlayerWorld game;
  constexpr float RimY = 0.45f;
  std::vector<Ref<RigidBody>> cubes;
  for (const Vec3& rim : {Vec3(0.41f, 0, 0), Vec3(-0.41f, 0, 0.2f), Vec3(0.1f, 0, 0.43f), Vec3(-0.2f, 0, -0.43f)}) {
    // Half a cube plus a centimetre above the rim, so that the cube starts clear of it and has
    // hardly any drop.
    const Vec3 above = Vec3(ShredderMouth.x, RimY + VoxelWall::VoxelSize / 2 + 0.01f, ShredderMouth.z) + rim;
    cubes.emplace_back(&DebrisPool::I->Spawn(above, Vec3(0), VoxelWall::Obsidian));
    // A cube without gravity is not shredded either, as the last test here shows, so none is paid
    // for before the drop.
    cubes.back()->SetUsesGravity(false);
  }
  // Held until they have lost the slide of fresh rubble, so that they grip what they land on.
  game.harness.Run(0.5);
  for (const Ref<RigidBody>& cube : cubes) cube->SetUsesGravity(true);
  game.harness.Run(3);
  // The exact sum is 15.6, of which the wallet shows the whole part.
  EXPECT_EQ(game.CubesLying(), 0);
  // Four of obsidian, at 3.9 each.
  EXPECT_EQ(Wallet::Money(), 15);
}

TEST(Shredder, PaysByTierAndClearsCubesThatRestInItsMouth) {
  PlayerWorld game;
  DebrisPool::I->Spawn(ShredderMouth + Vec3(0.36f, 0.2f, 0), Vec3(0), VoxelWall::Obsidian);
  // The obsidian cube alone brings 3.9, so the total reaches 6 only if this one is paid for as
  // well.
  DebrisPool::I->AddRest(ShredderMouth, Quat(), VoxelWall::VoxelSize, VoxelWall::Granite);
  game.harness.Run(1.5);
  EXPECT_EQ(game.CubesLying(), 0);
  EXPECT_EQ(Wallet::Money(), 6);
}

TEST(Shredder, LeavesAWeightlessCubeToTheVacuum) {
  PlayerWorld game;
  RigidBody& cube = DebrisPool::I->Spawn(ShredderMouth, Vec3(0), VoxelWall::Obsidian);
  // Gravity is all that changes between the two runs, so it alone decides whether the cube is
  // taken.
  cube.SetUsesGravity(false);
  game.harness.Run(1);
  EXPECT_EQ(Wallet::Money(), 0);
  cube.SetUsesGravity(true);
  game.harness.Run(1);
  EXPECT_EQ(Wallet::Money(), 3);
}

}  // namespace
