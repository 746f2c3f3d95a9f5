#pragma once

#include <string>

#include "platform/core/color.h"

class Image;
class Label;
class PunchRig;
class UiRect;

/// The gauge of the charged punch in the HUD's lower right corner, shown with bare hands.
class ChargeDial {
 public:
  explicit ChargeDial(UiRect& canvas);

  void Update(const PunchRig& rig);

 private:
  struct Reading {
    static Reading Of(const PunchRig& rig);

    Color color;
    /// Of the arc, 0..1.
    float fill;
    std::string figure;
    std::string state;
    float scale = 1;
    /// A press of the button would start a charge.
    bool ready = false;
  };

  void BuildCase();
  void BuildScale();
  void BuildTexts();
  void LayOutState(const std::string& text, bool withMouse);

  UiRect& dial;
  Image* fill = nullptr;
  UiRect* needle = nullptr;
  Label* figure = nullptr;
  Label* state = nullptr;
  UiRect* mouse = nullptr;
};
