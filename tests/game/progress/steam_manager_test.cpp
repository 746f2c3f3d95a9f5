#include "game/progress/steam_manager.h"

#include <gmock/gmock.h>

#include "game/progress/achievements.h"
#include "game/progress/steam_stand_in.h"
#include "game/run/stats.h"
#include "platform/system/application.h"
#include "platform/system/shared_library.h"
#include "support/harness.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Steam : public testing::Test {
 protected:
  Steam() {
    Achievements::ResetStatics();
    Stats::Clear();
    // The state lives in the library and may outlast a test, so it is put back to its defaults.
    steam = {};
  }

  SteamStandIn& FindStandIn() const {
    SteamStandIn* (*find)() = nullptr;
    if (!library.Bind(find, "StandIn")) std::abort();
    return *find();
  }

  const std::filesystem::path file = Application::AssetFolder().parent_path() / "libsteam_stand_in.so";
  // Must stay between its neighbours: it is opened from the path above, and the reference below is
  // looked up in it.
  const SharedLibrary library{file};
  SteamStandIn& steam = FindStandIn();
};

TEST_F(Steam, ReportsAtOnceButStoresAtMostEveryFiveSecondsAndOnQuitting) {
  Harness game;
  SteamManager::Install(file);
  SteamManager::Install(file);
  EXPECT_EQ(SteamManager::GameLanguage(), "german");
  Achievements::OnDynamite();
  game.Step();
  Achievements::OnSteelHit();
  EXPECT_THAT(steam.achievements, ElementsAre("END_OF_THE_WORLD", "FIRE_IN_THE_HOLE"));
  game.Run(4.9);
  EXPECT_EQ(steam.stores, 1);
  game.Run(0.2);
  EXPECT_EQ(steam.stores, 2);
  // One step, 294 frames in 4.9 seconds and 12 in 0.2 make 307 at 60 frames a second. A second
  // bridge from the repeated install would pump more often.
  EXPECT_EQ(steam.pumps, 307);

  EXPECT_TRUE(SteamManager::Unlock("FIRE_IN_THE_HOLE"));
  steam.refusing = true;
  EXPECT_FALSE(SteamManager::Unlock("OUT"));
  game.Run(6);
  // Neither an achievement already held nor a refused one calls for a store.
  EXPECT_EQ(steam.stores, 2) << "nothing changed";

  steam.refusing = false;
  EXPECT_TRUE(SteamManager::Unlock("OUT"));
  game.GetEngine().Quit();
  // Quitting stores the pending unlock without waiting out the five seconds.
  EXPECT_EQ(steam.stores, 3);
  EXPECT_EQ(steam.sessions, 0);
  EXPECT_FALSE(SteamManager::Initialized());
}

TEST_F(Steam, StatisticsOnlyRiseAndAreCapped) {
  Harness game;
  SteamManager::Install(file);
  game.Step();
  // Steam's 50 exceeds the game's 40, so it must survive the report, which comes about two seconds
  // in.
  steam.stats["CUBES_BROKEN"] = 50;
  Stats::CubesBroken = 40;
  Stats::Earned = 1L << 40;
  game.Run(1.9);
  EXPECT_EQ(steam.stats["MONEY_EARNED"], 0);
  game.Run(0.2);
  EXPECT_EQ(steam.stats["MONEY_EARNED"], INT_MAX);
  EXPECT_EQ(steam.stats["CUBES_BROKEN"], 50);
}

TEST_F(Steam, WithoutALibraryOrAClientTheRulesStillRun) {
  steam.running = false;
  for (const bool missing : {true, false}) {
    Harness game;
    Achievements::ResetStatics();
    SteamManager::Install(missing ? "libno_such_library.so" : file);
    Stats::Earned = 10'000;
    game.Step();
    game.GetEngine().Quit();
    EXPECT_TRUE(Achievements::IsEarned(Achievements::Money10k));
    EXPECT_EQ(SteamManager::GameLanguage(), std::nullopt);
    EXPECT_THAT(game.Logged(), Contains(HasSubstr("achievements are off")).Times(1));
    // The warning belongs to the missing file alone; a library without a client loads but starts
    // no session.
    EXPECT_THAT(game.Logged(Log::Level::Warning), Contains(HasSubstr("not found")).Times(missing ? 1 : 0));
  }
  EXPECT_EQ(steam.sessions + steam.pumps, 0);
}

TEST_F(Steam, ATouchDeviceHasNoBridge) {
  Harness game({.touch = true});
  SteamManager::Install(file);
  EXPECT_FALSE(SteamManager::Initialized());
}

}  // namespace
