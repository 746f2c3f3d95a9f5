/*
 * Builds the screen once, hidden, and from then on only shows and hides its root: Raise frees the
 * cursor and notes the frame, Close hands the cursor back.
 */
#include "ui/screens/paper_screen.h"

#include "platform/core/time.h"
#include "player/player_controller.h"
#include "ui/kit/notebook.h"
#include "ui/kit/ui_pop.h"

void PaperScreen::OnCreate() {
  root = &UiStyle::Fill(UiKit::Box(*Owner().Get<UiRect>(), rootName));
  dim = &UiKit::Cover(*root, "Dim", shade);
  Build();
  // Open reads this flag, so Tick stays idle until Raise.
  root->Show(false);
}

void PaperScreen::OnUpdate() {
  if (Open()) Tick();
}

void PaperScreen::Close() {
  root->Show(false);
  PlayerController::RelockCursor();
}

Label& PaperScreen::AddHint(float height) {
  Label& hint = Notebook::Hand(*root, "", 22, Colors::White.WithAlpha(0.75f), TextAlign::Center);
  return UiKit::At(hint, Anchor::Bottom, {0, height}, {600, 30});
}

void PaperScreen::Raise(UiRect& sheet, float pop) {
  root->Show(true);
  openedFrame = Time::Frame();
  Input::SetCursorLocked(false);
  UiPop::Play(sheet, pop);
}

// Raised in frame 100, the screen heeds the key from frame 101 on.
bool PaperScreen::PressedAgain(Key key) const { return Input::Pressed(key) && openedFrame < Time::Frame(); }
