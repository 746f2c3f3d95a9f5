/*
 * Changes scenes behind a black image that outlives them. `Load` starts `Change`, which darkens
 * the screen, waits for the new scene and then awaits `FadeIn`. `busy` is held throughout, and it
 * is also how a first fade still running learns that a change has begun.
 */
#include "game/run/scene_fader.h"

#include "game/services/loc.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/label.h"
#include "platform/core/time.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"
#include "ui/kit/notebook.h"
#include "ui/kit/ui_style.h"

namespace {

constexpr int SortingOrder = 100;
constexpr float FirstFadeInSeconds = 0.6f;
constexpr float FadeOutSeconds = 0.35f;
constexpr float FadeInSeconds = 0.5f;
constexpr float FaintestDrawn = 0.001f;
constexpr Color LoadingInk{0.9f, 0.88f, 0.82f, 0.85f};

}  // namespace

void SceneFader::Boot() {
  if (I) return;
  Node& node = Canvas::Create("SceneFader", SortingOrder).Owner();
  node.KeepAcrossScenes();
  I = node.Add<SceneFader>();
  I->Run(I->FadeIn(FirstFadeInSeconds));
}

void SceneFader::Load(std::string_view scene) {
  Boot();
  if (I->busy) return;
  target = scene;
  I->Run(I->Change());
}

void SceneFader::OnCreate() {
  UiRect& screen = *Owner().Get<UiRect>();
  black = UiStyle::Fill(Image::Create(screen, "Black", Colors::Black));
  loading = UiStyle::Place(Notebook::Hand(screen, "loading...", 30, LoadingInk, TextAlign::BottomRight),
                           Anchor::BottomRight, Anchor::BottomRight, {-60, 50}, {400, 50});
  loading->Show(false);
}

Routine SceneFader::Change() {
  busy = true;
  black->catchesPointer = true;
  // The step is a share of the fade: at 0.035 s a frame, each adds 0.1. The loop never draws 1
  // itself, hence the `Set` after it.
  for (float t = 0; t < 1; t += Time::UnscaledDelta() / FadeOutSeconds) {
    Set(t);
    co_await NextFrame();
  }
  Set(1);

  loading->text = Loc::T("common.loading");
  loading->font = Notebook::HandFont();
  loading->Show(true);
  // A scale left by a pause would otherwise carry into the new scene; the fades run on unscaled
  // time.
  Time::SetScale(1);
  Scene::Load(target);
  while (Scene::Loading()) co_await NextFrame();
  // The scene's first frame builds a world, and its length would swallow the whole fade.
  co_await NextFrame();
  loading->Show(false);

  co_await FadeIn(FadeInSeconds);
  busy = false;
}

Routine SceneFader::FadeIn(float seconds) {
  // False for the first fade, true for the one `Change` awaits. Once `busy` differs, this fade
  // returns before it can draw over the change's darkening.
  const bool endsChange = busy;
  black->catchesPointer = false;
  for (float t = 1; t > 0; t -= Time::UnscaledDelta() / seconds) {
    Set(t);
    co_await NextFrame();
    // A change that begins during the very first fade takes the overlay over.
    if (busy != endsChange) co_return;
  }
  Set(0);
}

void SceneFader::Set(float darkness) {
  black->color.a = SmoothStep(darkness);
  black->SetEnabled(black->color.a > FaintestDrawn);
}
