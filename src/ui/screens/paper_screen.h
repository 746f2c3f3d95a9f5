#pragma once

#include <cstdint>
#include <string>

#include "platform/core/color.h"
#include "platform/input/input.h"
#include "ui/kit/ui_kit.h"

class Image;
class Label;

/// A sheet held up in front of the running game, on a canvas that outlives scene loads. While it is open the cursor is
/// free and the player stands still.
class PaperScreen : public Component {
 public:
  /// The screen that `slot` holds, built on a new canvas if there is none.
  template <class Screen>
  static Screen& Ensure(Ref<Screen>& slot, const char* canvasName, int sortingOrder) {
    if (!slot) {
      Node& canvas = UiKit::ScreenCanvas(canvasName, sortingOrder).Owner();
      canvas.KeepAcrossScenes();
      slot = canvas.Add<Screen>();
    }
    return *slot;
  }

  bool Open() const { return root->Shown(); }
  /// Hands the cursor back to the game.
  void Close();

  int ExecutionOrder() const override { return Order::Screens; }
  void OnCreate() final;
  void OnUpdate() override;

 protected:
  PaperScreen(std::string nameOfRoot, Color dimColor) : rootName(std::move(nameOfRoot)), shade(dimColor) {}

  virtual void Build() = 0;
  /// In each frame in which the screen is open.
  virtual void Tick() = 0;

  UiRect& Root() const { return *root; }
  Image& Dim() const { return *dim; }
  /// An empty line of pale text this far above the screen's bottom edge.
  Label& AddHint(float height);
  /// Opens the screen, with a pop of its sheet.
  void Raise(UiRect& sheet, float pop);
  /// Pressed in this frame, and not the press that opened the screen.
  bool PressedAgain(Key key) const;

 private:
  std::string rootName;
  Color shade;
  UiRect* root = nullptr;
  Image* dim = nullptr;
  std::int64_t openedFrame = 0;
};
