// The half of `Progress` that never changes: what there is to buy, and what each level does.
#include <fmt/core.h>

#include <algorithm>

#include "game/progress/progress.h"
#include "game/services/loc.h"

namespace Progress {
namespace {

// A level outside the table reads its nearest end. The explicit int matters because size() is
// unsigned: compared as unsigned, a level of -1 would count as huge and land on the last entry
// instead of the first. The table must not be empty.
int AtLevel(const auto& table, int level) { return table[std::clamp<int>(level, 0, table.size() - 1)]; }

std::string SpeedText(int level) { return Loc::F("value.seconds", PunchInterval(level)); }
// The count comes from its own table and is not derived from AreaPattern, so a change to
// AreaRadius2 needs the matching change in AreaBlocks.
std::string AreaText(int level) { return Loc::P("value.blocks", AtLevel(AreaBlocks, level)); }
std::string RangeText(int level) { return Loc::F("value.metres", VacuumRange(level)); }
std::string CapacityText(int level) { return Loc::N(VacuumCapacity(level)); }

std::string PowerText(int level) {
  const FormatArg damage[]{Damage(level)};
  // Damage below 10 keeps one decimal, or the early levels would look too much alike: levels 0 to
  // 3 read 1, 2.3, 5.3 and 12. If formatting fails, the text gets an empty number.
  return Loc::F("value.damage", Loc::Culture().Format(Damage(level) < 10 ? "{0:0.#}" : "{0:0}", damage).value_or(""));
}

}  // namespace

// clang-format off
const std::array<Upgrade, 5> Upgrades{{
    {UpgradeId::PunchSpeed, "PunchSpeed", "FISTS", "fist",
     {80, 350, 1400, 4500, 14400, 25600, 43100, 65000}, SpeedText},
    {UpgradeId::PunchArea, "PunchArea", "FISTS", "fist",
     {250, 1800, 7000, 20000, 33100, 50000, 71900, 100000}, AreaText},
    {UpgradeId::Power, "Power", "FISTS", "fist",
     {70, 300, 1200, 5000, 21250, 65000, 125000, 200000}, PowerText},
    {UpgradeId::VacuumRange, "VacuumRange", "VACUUM", "vacuum",
     {120, 800, 3000, 6000, 14400}, RangeText},
    {UpgradeId::VacuumCapacity, "VacuumCapacity", "VACUUM", "vacuum",
     {150, 1200, 6000, 25600, 57500}, CapacityText},
}};

const std::array<ShopItem, 2> Items{{
    {.id = ShopItemId::Dynamite, .key = "Dynamite", .group = "SUPPLIES", .icon = "dynamite",
     .basePrice = 850, .priceGrowth = 1.3f, .maxCount = 5, .consumable = true, .cooldown = 240},
    {.id = ShopItemId::C4, .key = "C4", .group = "SUPPLIES", .icon = "c4",
     .basePrice = 6000, .priceGrowth = 1.2f, .maxCount = 6, .consumable = true, .cooldown = 240},
}};
// clang-format on

const Upgrade& Get(UpgradeId id) { return Upgrades[static_cast<int>(id)]; }
// The id is the index and nothing checks it, so a new id needs its row at the same position in the
// table.
const ShopItem& Get(ShopItemId id) { return Items[static_cast<int>(id)]; }

std::string Upgrade::Name() const { return Loc::T(fmt::format("upgrade.{}.name", key)); }
std::string Upgrade::Desc() const { return Loc::T(fmt::format("upgrade.{}.desc", key)); }
std::string ShopItem::Name() const { return Loc::T(fmt::format("item.{}.name", key)); }
std::string ShopItem::Desc() const { return Loc::T(fmt::format("item.{}.desc", key)); }
std::string GroupName(std::string_view group) { return Loc::T(fmt::format("group.{}", group)); }

// Each level cuts the wait by 14 percent: 0.5 s at level 0, 0.43 s at level 1, about 0.15 s at
// level 8.
float PunchInterval(int level) { return 0.5f * std::pow(0.86f, static_cast<float>(level)); }
float Damage(int level) { return std::pow(2.3f, static_cast<float>(level)); }
float VacuumRange(int level) { return 2.6f + 0.9f * static_cast<float>(level); }
int VacuumCapacity(int level) { return AtLevel(Capacities, level); }
// Tanks of 120, 300 and 800 cubes fill at 24, 60 and 160 a second. From 1800 cubes on, the cap of
// 300 binds, so the largest tank of 7500 takes 25 seconds rather than 5.
float VacuumFlow(int level) { return std::min(static_cast<float>(VacuumCapacity(level)) / FillSeconds, MaxFlow); }

std::vector<IVec2> AreaPattern(int level) {
  const int radiusSquared = AtLevel(AreaRadius2, level);
  // Rounding up makes the scanned square enclose the whole disc. A squared radius of 5 gives 2.24
  // and so a reach of 3; the surplus cells fail the test below.
  const int reach = CeilToInt(std::sqrt(static_cast<float>(radiusSquared)));
  std::vector<IVec2> offsets;
  for (int x = -reach; x <= reach; ++x) {
    for (int y = -reach; y <= reach; ++y) {
      // Comparing squares in integers keeps cells that lie exactly on the rim. A squared radius of
      // 1 gives a plus of 5 cells, and 2 adds the diagonals for 9.
      if (x * x + y * y <= radiusSquared) offsets.emplace_back(x, y);
    }
  }
  // Distance is counted in steps along the axes, so (1, 1) ranks with (2, 0). The stable sort
  // leaves ties in scan order, which keeps the pattern the same on every call.
  std::ranges::stable_sort(offsets, {}, [](IVec2 offset) { return std::abs(offset.x) + std::abs(offset.y); });
  return offsets;
}

}  // namespace Progress
