#pragma once

#include <optional>
#include <string>

class CanvasGroup;
class Label;
class UiRect;

/// A message that springs up at the HUD's top edge and fades, in real time. A notice stands over the others until the
/// player has seen it through: it starts over whenever they could not, and a toast raised meanwhile waits behind it.
class Toast {
 public:
  struct Message {
    std::string title;
    std::string sub;
  };

  explicit Toast(UiRect& canvas);

  /// Replaces the toast that is showing, unless that is a notice.
  void Show(Message message);
  void ShowNotice(Message message);
  /// `inSight`: whether the player could see the HUD in the frame drawn last.
  void Update(bool inSight);

 private:
  void Begin(Message message);

  UiRect& paper;
  CanvasGroup& group;
  Label& title;
  Label& sub;
  float age = 0;
  bool notice = false;
  std::optional<Message> waiting;
};
