#pragma once

#include <optional>

#include "platform/scene/component.h"

/// Saves the run unasked: soon after something happened, every minute, and when the player turns away or quits. It
/// also keeps the play time and cools the shop.
class SaveDriver final : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnFocus(bool focused) override;
  void OnSuspend(bool suspended) override;
  void OnQuit() override;

  void Soon();
  void RestartTimers();

  // Both on the unscaled clock.
  double nextAuto = 0;
  std::optional<double> soon;
};
