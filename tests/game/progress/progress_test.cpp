/*
 * Exercises the shop's rules on prices, stock, demand and income together with the wallet that
 * pays for them. Progress, wallet and statistics are static, so the fixture resets them before
 * each test. It also records the change and purchase events in order, which shows that refused
 * deals stay silent.
 */
#include "game/progress/progress.h"

#include <gmock/gmock.h>

#include "game/progress/wallet.h"
#include "game/run/stats.h"
#include "game/services/loc.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "rock/walls/voxel_wall.h"
#include "support/harness.h"

namespace {

using enum ShopItemId;
using testing::ElementsAre;

class Shop : public testing::Test {
 protected:
  Shop() {
    Loc::ResetStatics();
    Progress::ResetState();
    Wallet::Reset();
    Stats::Clear();
    const Node& listener = Node::Create("Listener");
    Progress::Changed.Subscribe(listener, [this] { heard.emplace_back("changed"); });
    Progress::Purchased.Subscribe(listener, [this](ShopItemId id) { heard.emplace_back(Progress::Get(id).key); });
  }

  ~Shop() override {
    Progress::ResetState();
    // Upgrades also reach into other classes, such as the wall's punch pattern, so the reset
    // levels must be applied there before another test runs.
    Progress::Apply();
  }

  Harness game;
  std::vector<std::string> heard;
};

TEST_F(Shop, AnUpgradeCostsItsPriceUpToItsLastLevel) {
  Wallet::Set(249);
  EXPECT_FALSE(Progress::TryUpgrade(UpgradeId::PunchArea));
  Wallet::Add(1);
  EXPECT_TRUE(Progress::TryUpgrade(UpgradeId::PunchArea));
  EXPECT_EQ(Wallet::Money(), 0);
  EXPECT_EQ(VoxelWall::PunchPattern.size(), 9u);

  Wallet::Set(1'000'000);
  // Level 12 lies beyond the last one. The cost of 0 then means that nothing is left to buy, not
  // that the next level is free.
  Progress::SetLevel(UpgradeId::PunchArea, 12);
  EXPECT_EQ(Progress::NextCost(UpgradeId::PunchArea), 0);
  EXPECT_FALSE(Progress::TryUpgrade(UpgradeId::PunchArea));
  EXPECT_THAT(heard, ElementsAre("changed"));
}

TEST_F(Shop, PricesRiseWithDemand) {
  // Each unit of demand multiplies dynamite's price by 1.3 and C4's by 1.2, rounded to the nearest
  // 5: 850 × 1.3² = 1436.5 gives 1435. Negative demand counts as none, and the cap of two billion
  // still fits an int.
  const std::tuple<float, int, int> cases[]{{-1, 850, 6000}, {0.5f, 970, 6575}, {1, 1105, 7200},
                                            {2, 1435, 8640}, {3, 1865, 10370},  {1e30f, 2e9, 2e9}};
  for (const auto& [demand, dynamite, c4] : cases) {
    for (const ShopItemId id : {Dynamite, C4}) Progress::SetDemand(id, demand);
    EXPECT_EQ(Progress::Price(Dynamite), dynamite);
    EXPECT_EQ(Progress::Price(C4), c4);
  }
}

TEST_F(Shop, SuppliesSellOutAndTheirDemandCoolsOff) {
  Wallet::Set(100'000);
  EXPECT_FALSE(Progress::UseOne(Dynamite));
  // Five is the limit: the first purchase fills the stock, the second is refused, and using one
  // makes room again.
  Progress::SetCount(Dynamite, 4);
  EXPECT_TRUE(Progress::TryBuy(Dynamite));
  EXPECT_FALSE(Progress::TryBuy(Dynamite));
  EXPECT_TRUE(Progress::UseOne(Dynamite));
  EXPECT_TRUE(Progress::TryBuy(Dynamite));
  EXPECT_EQ(Wallet::Money(), 100'000 - 850 - 1105);
  EXPECT_THAT(heard, ElementsAre("Dynamite", "changed", "changed", "Dynamite", "changed"));

  // Two purchases left a demand of 2. Each cooling takes off 1 and stops at 0, hence the base
  // price twice.
  for (const int price : {1105, 850, 850}) {
    Progress::Cool(240);
    EXPECT_EQ(Progress::Price(Dynamite), price);
  }
}

TEST_F(Shop, FootprintsHaveTheAdvertisedSizeAndBeginInTheMiddle) {
  for (int level = -1; level < 10; ++level) {
    const std::vector<IVec2> pattern = Progress::AreaPattern(level);
    EXPECT_EQ(std::ssize(pattern), Progress::AreaBlocks[std::clamp(level, 0, 8)]);
    // Sorted by steps from the centre, the pattern has its middle cell first.
    EXPECT_TRUE(std::ranges::is_sorted(pattern, {}, [](IVec2 v) { return std::abs(v.x) + std::abs(v.y); }));
  }
}

TEST_F(Shop, ValuesAndPricesAreWrittenShort) {
  const std::tuple<UpgradeId, int, std::string> values[]{
      {UpgradeId::PunchSpeed, 1, "0.43"}, {UpgradeId::PunchArea, 8, "69"},    {UpgradeId::Power, 2, "5.3"},
      {UpgradeId::Power, 6, "148"},       {UpgradeId::VacuumRange, 1, "3.5"}, {UpgradeId::VacuumCapacity, 5, "7,500"}};
  for (const auto& [id, level, text] : values)
    EXPECT_THAT(Progress::Get(id).valueText(level), testing::HasSubstr(text));

  const std::pair<int, std::string> prices[]{
      {999, "999"}, {1000, "1K"}, {12345, "12.3K"}, {250'400, "250K"}, {1'234'567, "1.23M"}};
  for (const auto& [amount, text] : prices) EXPECT_EQ(Wallet::Short(amount), text);
}

TEST_F(Shop, TheWalletSaturatesAndOnlyGainsCountAsEarned) {
  for (int i = 0; i < 2; ++i) Wallet::Add(INT_MAX);
  EXPECT_EQ(Wallet::Money(), INT_MAX);
  // The first loss leaves -1, the second would pass the lower limit and is held there, and the
  // third changes nothing.
  for (int i = 0; i < 3; ++i) Wallet::Add(INT_MIN);
  EXPECT_EQ(Wallet::Money(), INT_MIN);
  EXPECT_EQ(Stats::Earned, 2L * INT_MAX);
}

TEST_F(Shop, IncomeIsThatOfTheLastTenSeconds) {
  Wallet::Add(100);
  game.Run(6);
  Wallet::Add(50);
  // 150 within ten seconds makes 15 a second. At 12 seconds the 100 has dropped out, which leaves
  // 50 / 10 = 5.
  EXPECT_EQ(Wallet::IncomePerSecond(), 15);
  game.Run(6);
  EXPECT_EQ(Wallet::IncomePerSecond(), 5);
}

TEST_F(Shop, PayingInForgetsOldPaymentsByItself) {
  Wallet::Add(100);
  game.Run(11);
  Wallet::Add(50);
  // With the clock back at zero, a payment that was still held would count again.
  Clock::Reset();
  EXPECT_EQ(Wallet::IncomePerSecond(), 5);
}

}  // namespace
