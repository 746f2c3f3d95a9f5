#pragma once

#include "platform/scene/component.h"

class MainMenu final : public Component {
 public:
  static inline Ref<MainMenu> I;

  static bool Open();
  void OpenFromTouch();
};
