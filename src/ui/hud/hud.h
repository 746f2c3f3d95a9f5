#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"

class Hud final : public Component {
 public:
  /// Empty until the HUD has started.
  static inline Ref<Hud> I;
  /// The node of the HUD's canvas, or null.
  static Node* Canvas();

  void ShowToast(const std::string& title, const std::string& sub);
  void ShowMoneyToast(const std::string& what, int amount);
  /// No verb hides the prompt.
  void SetInteract(const std::optional<std::string>& verb, const std::optional<std::string>& verb2 = std::nullopt);
};
