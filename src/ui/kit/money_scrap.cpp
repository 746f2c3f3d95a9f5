#include "ui/kit/money_scrap.h"

#include <algorithm>

#include "platform/text/culture.h"
#include "ui/kit/notebook.h"

using namespace Notebook;

namespace {

constexpr float BodyMiddle = (ScrapBody.bottom - ScrapBody.top) / 2;
constexpr float SideMargins = ScrapBody.left + ScrapBody.right;
/// Kept free beside the writing for as long as the paper may grow.
constexpr float Air = 50;

}  // namespace

MoneyScrap::MoneyScrap(UiRect& parent, const Look& scrapLook)
    : look(scrapLook),
      paper(Lift(Piece(parent, "scrap", {look.leastWidth, look.height}), look.lift)),
      coin(Piece(paper, "coin", Vec2(look.coinSize))),
      sum(Fit(Marker(paper, "", look.fontSize, Ink), look.fontSize / 2)) {}

void MoneyScrap::Show(int amount) {
  sum.text = Culture::System().Number(amount);
  const float wanted = look.sumIndent + sum.PreferredWidth();
  paper.size.x = std::clamp(wanted + SideMargins + Air, look.leastWidth, look.greatestWidth);
  const float body = paper.size.x - SideMargins;
  // Centred on the body, the writing may run over its right margin up to the paper's edge before it shrinks.
  const float width = std::min(wanted, body + 2 * ScrapBody.right);
  const float left = ScrapBody.left + (body - width) / 2;
  UiKit::At(coin, Anchor::Left, {left, BodyMiddle});
  UiKit::At(sum, Anchor::Left, {left + look.sumIndent, BodyMiddle + look.sumRise}, {width - look.sumIndent, 56});
}
