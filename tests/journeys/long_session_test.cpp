#include <gmock/gmock.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "game/progress/progress.h"
#include "game/progress/wallet.h"
#include "game/run/game_session.h"
#include "support/menu_steps.h"
#include "support/prisoner.h"
#include "ui/screens/game_menu.h"

namespace {

/// Rounds that dig, which a longer look at memory sets through TARNHOLT_SESSION_ROUNDS.
int DiggingRounds() {
  const char* rounds = std::getenv("TARNHOLT_SESSION_ROUNDS");
  return rounds ? std::atoi(rounds) : 3;
}

/// Resident memory of this process, in megabytes, once the allocator has handed back the pages that it holds free.
/// Which of its arenas the game's threads happen to use differs from run to run, and so does the free memory that
/// they keep.
double ResidentMegabytes() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096 / 1e6;
}

/// Every upgrade to its top level, with money given.
void BuyUpgrades(GameHarness& game) {
  Wallet::Set(5'000'000);
  game.Tap(Key::Tab);
  for (const Progress::Upgrade& upgrade : Progress::Upgrades) {
    while (!Progress::IsMax(upgrade.id)) ClickWords(game, upgrade.Name());
  }
  game.Tap(Key::Tab);
}

/// Buys a stick of dynamite in the shop, with money given.
void BuyDynamite(GameHarness& game) {
  Wallet::Set(5'000'000);
  game.Tap(Key::Tab);
  ClickText(game, "menu.tab_shop");
  ClickWords(game, Progress::Get(ShopItemId::Dynamite).Name());
  game.Tap(Key::Tab);
  ASSERT_FALSE(GameMenu::Open());
}

/// Cells of rock emptied in every wall, by digging, blasting or the world's own build.
long EmptyCells() {
  long empty = 0;
  for (const VoxelWall* wall : VoxelWall::All) {
    const IVec3 size = wall->Size();
    empty += static_cast<long>(size.x) * size.y * size.z - wall->SolidIn(IVec3(0), size - 1);
  }
  return empty;
}

std::string Memory() {
  return fmt::format("{:.1f} MB resident, {} cells empty, {} cubes", ResidentMegabytes(), EmptyCells(),
                     DebrisPool::I->PhysicsCount() + DebrisPool::I->RestCount());
}

/// Where each round digs: a tunnel into a wall and a blast at its end.
WallSpot FarSpot(int round) {
  const Side side = std::array{Side::S, Side::E, Side::W}[round % 3];
  return {.side = side, .along = static_cast<float>(round % 5 - 2) * 0.7f, .depth = 1.6f + 0.2f * (round % 4)};
}

TEST(Journey, ALongSessionOfDiggingBlastingShreddingAndSavingStopsGrowingInMemoryWithTheWorld) {
  constexpr int WalkingRounds = 4;
  // A world left behind at each continue would take tens of megabytes; from round to round the allocator's level moves
  // by up to 3 on a busy machine.
  constexpr double Settled = 8;
  // Drawn as well, at a slower rate, so that what the screen holds is used and let go as in a real session.
  GameHarness game({.framesPerSecond = 30, .drawEvery = 10});
  Prisoner me(game);
  StartNewGame(game, 0, "Long");
  game.Run(3.1);
  game.Tap(Key::Escape);

  const Vec3 besideTheShredder{1.4f, 0, -0.6f};
  const Vec3 atTheNorthWall{1.4f, 0, 1.9f};
  BuyUpgrades(game);
  // The world grows with each of these rounds: the tunnels, the spots at the shredder and the blasts are new each time.
  for (int round = 0; round < DiggingRounds(); ++round) {
    if (me.DigTo(besideTheShredder) && me.DigTo(atTheNorthWall)) me.EarnAtTheShredder(round);

    const WallSpot far = FarSpot(round);
    me.Take(PunchRig::Tool::Hands);
    (void)me.TunnelTo(far.side, Flat(far.World()));

    ASSERT_NO_FATAL_FAILURE(BuyDynamite(game));
    me.Take(PunchRig::Tool::Dynamite);
    WallSpot face = far;
    face.depth += 0.5f;
    me.LookAt(face.World() + Axis::Up * 0.3f);
    me.Hold(MouseButton::Left, 0.2);
    (void)me.ReturnToCell();
    game.Run(4);
    me.Take(PunchRig::Tool::Hands);

    me.SaveInPlace();
    me.LeaveAndContinue();
    ASSERT_TRUE(GameSession::Playing()) << "round " << round;
    std::cout << "digging round " << round << ": " << Memory() << "\n";
  }

  // These walk the same tunnels, save, leave and continue, as a player does who has stopped digging.
  const long dug = EmptyCells();
  std::vector<double> resident;
  for (int round = 0; round < WalkingRounds; ++round) {
    const WallSpot far = FarSpot(round % DiggingRounds());
    (void)me.TunnelTo(far.side, Flat(far.World()));
    (void)me.ReturnToCell();
    me.SaveInPlace();
    me.LeaveAndContinue();
    ASSERT_TRUE(GameSession::Playing()) << "round " << round;
    resident.push_back(ResidentMegabytes());
    std::cout << "walking round " << round << ": " << Memory() << "\n";
  }
  EXPECT_LT(EmptyCells() - dug, 500) << "the walks dug on";
  EXPECT_LT(std::ranges::max(resident) - resident.front(), Settled)
      << "resident memory grew in the world that stayed the same; see the rounds above";
  game.FinishWrites();
  EXPECT_THAT(game.Logged(Log::Level::Error), testing::IsEmpty());
}

}  // namespace
