#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/math.h"

enum class UpgradeId { PunchSpeed, PunchArea, Power, VacuumRange, VacuumCapacity };
enum class ShopItemId { Dynamite, C4 };

/// What money buys: the run's upgrade levels, the supplies that it holds and the shop's demand. Main thread only.
namespace Progress {

struct Upgrade {
  int MaxLevel() const { return static_cast<int>(costs.size()); }
  std::string Name() const;
  std::string Desc() const;

  UpgradeId id;
  /// Names the upgrade in saves and in the keys of its texts.
  std::string_view key;
  std::string_view group;
  std::string_view icon;
  /// Entry l is the price of going from level l to l + 1.
  std::vector<int> costs;
  /// The effect at a level, as the menu shows it.
  std::string (*valueText)(int level);
  /// Must be held before this can be bought.
  std::optional<ShopItemId> needs;
};

struct ShopItem {
  std::string Name() const;
  std::string Desc() const;

  ShopItemId id;
  /// Names the item in saves and in the keys of its texts.
  std::string_view key;
  std::string_view group;
  std::string_view icon;
  int basePrice;
  float priceGrowth = 1;
  int maxCount = 1;
  /// Its price follows the demand rather than the number held.
  bool consumable = false;
  /// Seconds for one unit of demand to cool off.
  float cooldown = 0;
  /// Must be held before this can be bought.
  std::optional<ShopItemId> needs;
};

/// Both in the order of their ids.
extern const std::array<Upgrade, 5> Upgrades;
extern const std::array<ShopItem, 2> Items;

inline constexpr std::array<std::string_view, 2> Groups{"FISTS", "VACUUM"};
inline constexpr std::array<std::string_view, 1> ShopGroups{"SUPPLIES"};

/// Cubes in the tank, by level.
inline constexpr std::array Capacities{120, 300, 800, 1800, 3600, 7500};
/// The punch footprint by level: its squared radius, and the cells that this covers.
inline constexpr std::array AreaRadius2{1, 2, 4, 5, 9, 10, 16, 18, 20};
inline constexpr std::array AreaBlocks{5, 9, 13, 21, 29, 37, 49, 61, 69};

/// A tank of any size fills and empties in these times, until the caps (cubes a second) bind.
inline constexpr float FillSeconds = 5;
inline constexpr float EmptySeconds = 3;
inline constexpr float MaxFlow = 300;
inline constexpr float MaxBlow = 1250;

/// A level or a count changed. Never raised while a save is restored.
extern Event<> Changed;
/// Comes before `Changed`.
extern Event<ShopItemId> Purchased;

/// Seconds between punches.
float PunchInterval(int level);
float Damage(int level);
float VacuumRange(int level);
int VacuumCapacity(int level);
/// Cubes a second.
float VacuumFlow(int level);
/// The footprint's offsets in cells, from (0, 0) outwards.
std::vector<IVec2> AreaPattern(int level);
std::string GroupName(std::string_view group);

const Upgrade& Get(UpgradeId id);
int Level(UpgradeId id);
bool IsMax(UpgradeId id);
/// 0 at the last level.
int NextCost(UpgradeId id);
bool Locked(UpgradeId id);
bool TryUpgrade(UpgradeId id);

const ShopItem& Get(ShopItemId id);
int Count(ShopItemId id);
bool Owned(ShopItemId id);
bool SoldOut(ShopItemId id);
bool ItemLocked(ShopItemId id);
int Price(ShopItemId id);
float Demand(ShopItemId id);
/// Seconds until the price is back at its base.
float CooldownLeft(ShopItemId id);
bool TryBuy(ShopItemId id);
/// False when none is held.
bool UseOne(ShopItemId id);
void GiveOne(ShopItemId id);
void Cool(float seconds);

/// Pushes the levels into the fists, the rock and the vacuum.
void Apply();
/// `Apply`, then `Changed`.
void NotifyChanged();

// For restoring a save: these clamp, and neither apply nor raise anything.
void SetLevel(UpgradeId id, int level);
void SetCount(ShopItemId id, int count);
void SetDemand(ShopItemId id, float amount);

void ResetAll();
/// `ResetAll`, and drops the subscribers too.
void ResetState();

}  // namespace Progress
