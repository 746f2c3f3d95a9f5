#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"

class Label;
class UiRect;

/// The door's code as far as the notes have told it, in the HUD's top right corner.
class CodeScrap final : public Component {
 public:
  void Build(UiRect& parent);

 private:
  void OnUpdate() override;

  /// Nothing until a note has given a number.
  static std::optional<std::string> Read();

  UiRect* root = nullptr;
  UiRect* paper = nullptr;
  Label* line = nullptr;
  double nextPoll = 0;
};
