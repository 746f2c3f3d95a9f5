#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "game/progress/progress.h"
#include "game/progress/wallet.h"
#include "game/run/game_session.h"
#include "platform/core/time.h"
#include "support/menu_steps.h"
#include "support/prisoner.h"
#include "ui/screens/game_menu.h"

namespace {

/// Minutes of play, which a longer look at memory sets through TARNHOLT_SESSION_MINUTES.
double SessionMinutes() {
  const char* minutes = std::getenv("TARNHOLT_SESSION_MINUTES");
  return minutes ? std::atof(minutes) : 0.5;
}

/// Resident memory of this process, in megabytes.
double ResidentMegabytes() {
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

TEST(Journey, ALongSessionOfDiggingBlastingShreddingAndSaving) {
  // Drawn as well, at a slower rate, so that what the screen holds is used and let go as in a real session.
  GameHarness game({.framesPerSecond = 30, .drawEvery = 10});
  Prisoner me(game);
  StartNewGame(game, 0, "Long");
  game.Run(3.1);
  game.Tap(Key::Escape);

  const Vec3 besideTheShredder{1.4f, 0, -0.6f};
  const Vec3 atTheNorthWall{1.4f, 0, 1.9f};
  BuyUpgrades(game);
  const double end = Time::UnscaledNow() + SessionMinutes() * 60;
  for (int round = 0; Time::UnscaledNow() < end; ++round) {
    if (me.DigTo(besideTheShredder) && me.DigTo(atTheNorthWall)) me.EarnAtTheShredder(round);

    const Side side = std::array{Side::S, Side::E, Side::W}[round % 3];
    const float along = static_cast<float>(round % 5 - 2) * 0.7f;
    const WallSpot far{.side = side, .along = along, .depth = 1.6f + 0.2f * static_cast<float>(round % 4)};
    me.Take(PunchRig::Tool::Hands);
    (void)me.TunnelTo(side, Flat(far.World()));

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
    std::cout << "minute " << (Time::UnscaledNow() - end) / 60 + SessionMinutes() << ": " << ResidentMegabytes()
              << " MB resident, " << DebrisPool::I->PhysicsCount() + DebrisPool::I->RestCount() << " cubes\n";
  }
  game.FinishWrites();
  EXPECT_THAT(game.Logged(Log::Level::Error), testing::IsEmpty());
}

}  // namespace
