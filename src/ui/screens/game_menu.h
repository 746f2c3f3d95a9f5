#pragma once

#include "platform/scene/component.h"

class GameMenu final : public Component {
 public:
  static bool Open();
};
