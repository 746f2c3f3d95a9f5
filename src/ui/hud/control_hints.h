#pragma once

#include <optional>

#include "player/fists/punch_rig.h"

class UiRect;

/// The slips in the HUD's lower left corner that say what the buttons do with the tool in hand.
class ControlHints {
 public:
  explicit ControlHints(UiRect& canvas);

  void Update(const PunchRig& rig);

 private:
  UiRect& box;
  std::optional<PunchRig::Tool> shownTool;
  bool shownAutoPunch = false;
};
