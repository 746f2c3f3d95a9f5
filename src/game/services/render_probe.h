#pragma once

#include "platform/scene/component.h"

/// Logs one line on the state of drawing a while after every scene load: all there is to go on when a phone shows a
/// black screen.
class RenderProbe final : public Component {
 private:
  void OnStart() override;
};
