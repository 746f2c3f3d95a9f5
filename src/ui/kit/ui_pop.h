#pragma once

#include "platform/canvas/ui_rect.h"

/// Makes an element swell for a moment, in real time.
class UiPop final : public Widget {
 public:
  /// Starts over if the element is already popping. At its peak it is about 0.58 × `amount` larger.
  static void Play(UiRect& element, float amount = 0.12f);
  /// How much larger the element is just now; 0 at rest.
  static float Get(const UiRect& element);

  void OnUpdate() override;

 private:
  float Swell() const;

  /// 0..1; 1 is at rest.
  float t = 1;
  float amount = 0;
};
