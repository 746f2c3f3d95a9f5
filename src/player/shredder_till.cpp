/*
 * Adds the shredder's earnings to the wallet at once and shows them later. The two Pay methods
 * gather sums and set a deadline, and Announce, which the shredder calls in its frame update,
 * shows what is due. The popups only report: the money is already in the wallet by then.
 */
#include "player/shredder_till.h"

#include <utility>

#include "game/progress/achievements.h"
#include "game/progress/wallet.h"
#include "game/services/loc.h"
#include "game/services/sfx.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "player/treasure/valuable.h"
#include "ui/hud/hud.h"
#include "ui/hud/world_popup.h"
#include "world/building/treasures.h"

namespace {

constexpr float CubePay = 0.65f;
constexpr float PayTolerance = 0.0001f;
/// One popup sums the cubes of this many seconds after the first.
constexpr float PayGather = 0.35f;
/// Treasures are announced once none has come for this long.
constexpr float TreasureGather = 0.6f;

}  // namespace

void ShredderTill::PayForCube(Vec3 at, float worth) {
  // A cube is worth a fraction; the carry keeps twenty concrete cubes at exactly 13.
  payCarry += worth * CubePay;
  // With a worth of 1, the first cube lifts the carry to 0.65 and pays nothing; the second makes
  // 1.3, pays 1 and leaves 0.3. The tolerance lets a sum that float rounding leaves just under a
  // whole number still pay it.
  const int amount = FloorToInt(payCarry + PayTolerance);
  payCarry -= static_cast<float>(amount);

  if (std::exchange(payFrame, Time::Frame()) != Time::Frame()) {
    Sfx::Play(SfxId::Grind, at, 0.6f, Random::Range(1, 1.15f));
    Sfx::Play(SfxId::Coin, std::nullopt, 0.35f, Random::Range(0.96f, 1.04f));
  }
  if (amount <= 0) return;
  Wallet::Add(amount);
  // Only the first paying cube sets the deadline; later ones join its popup without delaying it.
  if (pendingPay == 0) payAt = Time::Now() + PayGather;
  pendingPay += amount;
}

void ShredderTill::PayForTreasure(const Valuable& treasure) {
  Wallet::Add(treasure.value);
  Achievements::OnTreasureShredded(treasure.title);
  Sfx::Play(SfxId::Coin, std::nullopt, 0.8f, 0.85f);

  // The last title is enough, as it is shown only for a single treasure.
  treasureTitle = treasure.title;
  treasureSum += treasure.value;
  ++treasureCount;
  // Moved on by each treasure, so a quick series is announced together.
  treasureAt = Time::Now() + TreasureGather;
}

void ShredderTill::Announce(const Node& machine) {
  if (pendingPay > 0 && Time::Now() >= payAt) {
    WorldPopup::Money(machine.PointToWorld({0, 0.825f, 0}), std::exchange(pendingPay, 0));
  }
  if (treasureCount > 0 && Time::Now() >= treasureAt) AnnounceTreasures(machine.PointToWorld({0, 0.975f, 0}));
}

void ShredderTill::AnnounceTreasures(Vec3 at) {
  WorldPopup::Money(at, treasureSum, 1.6f);
  if (Hud::I) {
    Hud::I->ShowMoneyToast(treasureCount == 1 ? Loc::F("toast.bought_title", Treasures::Name(treasureTitle))
                                              : Loc::P("find.n_treasures", treasureCount),
                           treasureSum);
  }
  treasureSum = treasureCount = 0;
}
