/*
 * Leaves before building anything if the touch bridge is inactive; otherwise it anchors a notebook
 * piece to the root, fits the translated text on it, and makes that piece the button that runs the
 * callback.
 */
#include "ui/touch/touch_overlay_back.h"

#include "game/services/loc.h"
#include "ui/kit/notebook.h"
#include "ui/kit/ui_kit.h"
#include "ui/touch/android_touch_bridge.h"

Button* TouchOverlayBack::Add(UiRect& root, std::function<void()> close) {
  if (!AndroidTouchBridge::Active()) return nullptr;
  Image& piece = UiKit::At(Notebook::Piece(root, "row_b", {164, 78}), Anchor::TopRight, {-72, -46});
  piece.Owner().SetName("AndroidOverlayBack");
  Notebook::Fit(UiStyle::Fill(Notebook::Marker(piece, Loc::T("common.back"), 34, Notebook::Ink, TextAlign::Center)),
                18);
  return &UiKit::OnClick(piece, std::move(close)).Tinting(piece);
}
