#include "ui/hud/toast.h"

#include "platform/core/time.h"
#include "player/ease.h"
#include "ui/kit/notebook.h"

using namespace Notebook;

namespace {

// Seconds since the showing.
constexpr float GrownAt = 0.18f;
constexpr float FadeFrom = 1.8f;
constexpr float GoneAt = 2.2f;

}  // namespace

Toast::Toast(UiRect& canvas)
    : paper(Lift(Piece(canvas, "row_c", {600, 96}))),
      group(paper.Owner().Add<CanvasGroup>()),
      title(Fit(Marker(paper, "", 36, Red, TextAlign::Center), 24)),
      sub(Fit(Hand(paper, "", 18, Ink, TextAlign::Center), 13)) {
  UiKit::At(paper, Anchor::Top, {0, -26}).Show(false);
  UiKit::At(title, Anchor::Top, {0, -21}, {570, 42});
  UiKit::At(sub, Anchor::Bottom, {0, 9}, {570, 26});
}

void Toast::Show(const std::string& titleText, const std::string& subText) {
  title.text = titleText;
  sub.text = subText;
  age = 0;
  paper.Show(true);
}

void Toast::Update() {
  if (!paper.Shown()) return;
  age += Time::UnscaledDelta();
  paper.SetScale(Ease::OutBack(Clamp01(age / GrownAt), Ease::SlightOvershoot));
  group.alpha = 1 - InverseLerp(FadeFrom, GoneAt, age);
  paper.Show(age < GoneAt);
}
