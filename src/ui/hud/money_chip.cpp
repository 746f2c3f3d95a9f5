/*
 * Reads the wallet in each Update, pops the paper when the sum has grown and rolls the shown sum
 * towards it.
 */
#include "ui/hud/money_chip.h"

#include <limits>

#include "game/progress/wallet.h"
#include "platform/core/time.h"
#include "ui/kit/ui_kit.h"
#include "ui/kit/ui_pop.h"

namespace {

constexpr float MoneyH = 120;
constexpr MoneyScrap::Look ChipLook{.height = MoneyH,
                                    .leastWidth = 200,
                                    .greatestWidth = std::numeric_limits<float>::max(),
                                    .lift = 5,
                                    .coinSize = 76,
                                    .sumIndent = 90,
                                    .fontSize = 46,
                                    .sumRise = 4};
/// Per real second.
constexpr float RollRate = 12;

}  // namespace

MoneyChip::MoneyChip(UiRect& canvas) : scrap(canvas, ChipLook) { UiKit::At(scrap.Paper(), Anchor::TopLeft, {26, -18}); }

void MoneyChip::Update() {
  const int money = Wallet::Money();
  if (money > lastMoney) UiPop::Play(scrap.Paper(), 0.07f);
  lastMoney = money;
  if (shownMoney == money) return;

  // On the first call nothing is shown yet, so the gap is 0 and the true sum appears without
  // rolling.
  const double gap = money - shownMoney.value_or(money);
  // The exponential makes the roll independent of the frame rate: after 0.1 s a gap of 100 is
  // about 30. Below 0.5 it snaps, or the sums might not become equal and end the work above.
  shownMoney = std::abs(gap) < 0.5 ? money : money - gap * std::exp(-RollRate * Time::UnscaledDelta());
  scrap.Show(static_cast<int>(std::lrint(*shownMoney)));
}
