#include "ui/hud/toast.h"

#include <utility>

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

void Toast::Show(Message message) {
  // A find or a payout is as true once the notice has gone, and comes after it rather than not at all.
  if (notice) {
    waiting = std::move(message);
  } else {
    Begin(std::move(message));
  }
}

void Toast::ShowNotice(Message message) {
  notice = true;
  Begin(std::move(message));
}

void Toast::Update(bool inSight) {
  if (notice && !inSight) {
    // What waited behind it would have played out unseen too.
    waiting.reset();
    age = 0;
    paper.Show(false);
    return;
  }
  if (!notice && !paper.Shown()) return;

  age += Time::UnscaledDelta();
  paper.SetScale(Ease::OutBack(Clamp01(age / GrownAt), Ease::SlightOvershoot));
  group.alpha = 1 - InverseLerp(FadeFrom, GoneAt, age);
  paper.Show(age < GoneAt);
  if (age < GoneAt) return;

  notice = false;
  if (waiting) Begin(*std::exchange(waiting, std::nullopt));
}

void Toast::Begin(Message message) {
  title.text = std::move(message.title);
  sub.text = std::move(message.sub);
  age = 0;
  paper.Show(true);
}
