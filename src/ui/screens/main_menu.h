#pragma once

#include "platform/scene/component.h"

class MainMenu final : public Component {
 public:
  static bool Open();
};
