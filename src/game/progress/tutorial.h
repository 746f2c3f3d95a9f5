#pragma once

#include "platform/scene/component.h"

class Tutorial final : public Component {
 public:
  static int Stage();
  static void Restart();
  static void Restore(int stage);
  static void ResetStatics();
};
