#pragma once

#include <optional>

#include "ui/kit/money_scrap.h"

/// The wallet in the HUD's top left corner. Its sum rolls towards the true one.
class MoneyChip {
 public:
  explicit MoneyChip(UiRect& canvas);

  void Update();

 private:
  MoneyScrap scrap;
  /// Double, because a float near a large sum is too coarse to take the last small steps.
  std::optional<double> shownMoney;
  int lastMoney = 0;
};
