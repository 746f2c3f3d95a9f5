#pragma once

#include <string>

/// The run's money. Main thread only.
namespace Wallet {

int Money();
/// The balance stops at the limits of an int. A positive amount counts towards `Stats::Earned`.
void Add(int amount);
/// Takes the amount, or returns false and takes nothing.
[[nodiscard]] bool TrySpend(int amount);
/// Never below 0. Forgets the recent income.
void Set(int amount);
void Reset();

/// Over the last ten seconds of game time.
float IncomePerSecond();
/// A price short enough for a button: 999, 1.5K, 1.23M.
std::string Short(int amount);

}  // namespace Wallet
