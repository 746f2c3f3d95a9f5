/*
 * Keeps the balance and a sliding window of recent payments for the income display. Add feeds
 * both, with a running sum that spares IncomePerSecond from adding up the queue. Spending changes
 * the balance alone, so purchases do not lower the income.
 */
#include "game/progress/wallet.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "game/run/stats.h"
#include "platform/core/time.h"
#include "platform/text/culture.h"

namespace Wallet {
namespace {

/// Seconds over which the income is averaged.
constexpr float Window = 10;

struct Payment {
  double time;
  int amount;
};

int money = 0;
std::deque<Payment> recent;
std::int64_t recentSum = 0;

void ForgetOldPayments() {
  // Payments are queued in order of time, so the oldest is in front and the loop can stop at the
  // first recent one. Each one dropped must leave the sum too.
  for (; !recent.empty() && Time::Now() - recent.front().time > Window; recent.pop_front()) {
    recentSum -= recent.front().amount;
  }
}

std::string InUnits(int amount, float unit, std::string_view pattern) {
  const FormatArg units[]{static_cast<float>(amount) / unit};
  return Culture::System().Format(pattern, units).value_or("");
}

}  // namespace

int Money() { return money; }

void Add(int amount) {
  using Limits = std::numeric_limits<int>;
  // Adding in 64 bits keeps the sum from overflowing before it is clamped.
  money = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{money} + amount, Limits::min(), Limits::max()));
  if (amount > 0) Stats::Earned += amount;

  ForgetOldPayments();
  recent.push_back({Time::Now(), amount});
  recentSum += amount;
}

bool TrySpend(int amount) {
  if (money < amount) return false;
  money -= amount;
  return true;
}

void Set(int amount) {
  money = std::max(amount, 0);
  recent.clear();
  recentSum = 0;
}

void Reset() { Set(0); }

float IncomePerSecond() {
  ForgetOldPayments();
  // Divides by the full window even early in a run: a single payment of 50 shows as 5 a second
  // until it expires.
  return static_cast<float>(recentSum) / Window;
}

std::string Short(int amount) {
  if (amount < 1'000) return std::to_string(amount);
  if (amount < 100'000) return InUnits(amount, 1e3f, "{0:0.#}K");
  if (amount < 1'000'000) return InUnits(amount, 1e3f, "{0:0}K");
  return InUnits(amount, 1e6f, "{0:0.##}M");
}

}  // namespace Wallet
