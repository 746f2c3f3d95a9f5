/*
 * Holds the run's upgrade levels and shop stock, and turns purchases into effects on the player's
 * tools. Ids index arrays that run parallel to the catalogue's tables, which supply prices, limits
 * and prerequisites. A purchase checks its conditions, takes the money from the wallet, changes
 * the stored state, pushes the levels out through Apply and then raises its events. The setters
 * for restoring a save stay silent, so their caller must follow up with Apply or NotifyChanged.
 */
#include "game/progress/progress.h"

#include <algorithm>

#include "game/progress/wallet.h"
#include "player/fists/animated_hand.h"
#include "player/fists/punch_rig.h"
#include "player/vacuum/vacuum.h"
#include "rock/walls/voxel_wall.h"

namespace Progress {
namespace {

constexpr int PriceStep = 5;
/// Only an edited save has the demand for it, but the price must still fit an int.
constexpr float HighestPrice = 2e9f;

// The two numbers move apart: using an item lowers the count but not the demand, so emptying the
// stock does not make the next one cheaper.
struct Stock {
  int count = 0;
  float demand = 0;
};

std::array<int, Upgrades.size()> levels{};
std::array<Stock, Items.size()> stocks{};

int& LevelOf(UpgradeId id) { return levels[static_cast<int>(id)]; }
Stock& StockOf(ShopItemId id) { return stocks[static_cast<int>(id)]; }
bool Lacks(std::optional<ShopItemId> needed) { return needed && !Owned(*needed); }

}  // namespace

Event<> Changed;
Event<ShopItemId> Purchased;

int Level(UpgradeId id) { return LevelOf(id); }
bool IsMax(UpgradeId id) { return Level(id) >= Get(id).MaxLevel(); }
// The check for the last level also guards the index, since costs has no entry at MaxLevel.
int NextCost(UpgradeId id) { return IsMax(id) ? 0 : Get(id).costs[Level(id)]; }
bool Locked(UpgradeId id) { return Lacks(Get(id).needs); }

bool TryUpgrade(UpgradeId id) {
  // TrySpend must stay last: it takes the money, and the short circuit keeps a maxed or locked
  // upgrade from being charged.
  if (IsMax(id) || Locked(id) || !Wallet::TrySpend(NextCost(id))) return false;
  ++LevelOf(id);
  NotifyChanged();
  return true;
}

int Count(ShopItemId id) { return StockOf(id).count; }
bool Owned(ShopItemId id) { return Count(id) > 0; }
bool SoldOut(ShopItemId id) { return Count(id) >= Get(id).maxCount; }
bool ItemLocked(ShopItemId id) { return Lacks(Get(id).needs); }
float Demand(ShopItemId id) { return StockOf(id).demand; }
float CooldownLeft(ShopItemId id) { return Demand(id) * Get(id).cooldown; }

int Price(ShopItemId id) {
  const ShopItem& item = Get(id);
  const float rises = item.consumable ? Demand(id) : static_cast<float>(Count(id));
  const float price = static_cast<float>(item.basePrice) * std::pow(item.priceGrowth, rises);
  // Rounds to a multiple of 5 after capping. Dynamite at demand 2 costs 850 * 1.69 = 1436.5, which
  // becomes 287 steps or 1435.
  return RoundToInt(std::min(price, HighestPrice) / PriceStep) * PriceStep;
}

bool TryBuy(ShopItemId id) {
  if (SoldOut(id) || ItemLocked(id) || !Wallet::TrySpend(Price(id))) return false;
  ++StockOf(id).count;
  // Demand rises after the price was paid, so this purchase makes the next one dearer and not
  // itself.
  if (Get(id).consumable && Get(id).cooldown > 0) ++StockOf(id).demand;
  Apply();
  Purchased.Raise(id);
  Changed.Raise();
  return true;
}

bool UseOne(ShopItemId id) {
  if (!Owned(id)) return false;
  --StockOf(id).count;
  Changed.Raise();
  return true;
}

void GiveOne(ShopItemId id) {
  // Capping at one below the maximum before adding leaves a full stock full: with 5 of 5 held,
  // min(5, 4) + 1 is 5. Demand is untouched, so a gift does not raise the price.
  StockOf(id).count = std::min(Count(id), Get(id).maxCount - 1) + 1;
  Changed.Raise();
}

void Cool(float seconds) {
  for (const ShopItem& item : Items) {
    // Demand drains linearly: 60 seconds at a cooldown of 240 take off a quarter of a unit. The
    // check avoids dividing by zero, and SetDemand stops at 0. No event is raised, so a displayed
    // price has to be polled.
    if (item.cooldown > 0) SetDemand(item.id, Demand(item.id) - seconds / item.cooldown);
  }
}

void Apply() {
  if (PunchRig::I) {
    PunchRig::I->punchInterval = PunchInterval(Level(UpgradeId::PunchSpeed));
    PunchRig::I->damage = Damage(Level(UpgradeId::Power));
    AnimatedHand::MaxReach = PunchRig::Reach;
  }
  VoxelWall::PunchPattern = AreaPattern(Level(UpgradeId::PunchArea));
  if (Vacuum::I) {
    const int tankLevel = Level(UpgradeId::VacuumCapacity);
    Vacuum::I->SetStats(VacuumRange(Level(UpgradeId::VacuumRange)), VacuumCapacity(tankLevel));
    Vacuum::I->SetModel(tankLevel);
  }
}

void NotifyChanged() {
  Apply();
  Changed.Raise();
}

void SetLevel(UpgradeId id, int level) { LevelOf(id) = std::clamp(level, 0, Get(id).MaxLevel()); }

void SetCount(ShopItemId id, int count) {
  // A restored consumable may exceed its maximum. SoldOut compares with >=, so such a stock still
  // blocks buying.
  StockOf(id).count = Get(id).consumable ? std::max(count, 0) : std::clamp(count, 0, Get(id).maxCount);
}

void SetDemand(ShopItemId id, float amount) { StockOf(id).demand = std::max(0.0f, amount); }

void ResetAll() {
  levels = {};
  stocks = {};
}

void ResetState() {
  ResetAll();
  Changed.Clear();
  Purchased.Clear();
}

}  // namespace Progress
