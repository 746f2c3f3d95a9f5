#pragma once

#include <string>

class CanvasGroup;
class Label;
class UiRect;

/// A message that springs up at the HUD's top edge and fades, in real time.
class Toast {
 public:
  explicit Toast(UiRect& canvas);

  void Show(const std::string& titleText, const std::string& subText);
  void Update();

 private:
  UiRect& paper;
  CanvasGroup& group;
  Label& title;
  Label& sub;
  float age = 0;
};
