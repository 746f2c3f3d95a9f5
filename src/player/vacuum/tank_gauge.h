#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "player/vacuum/vacuum.h"
#include "player/vacuum/vacuum_state.h"

class Image;
class Label;
class UiRect;

/// The tank's dial in the HUD's lower right corner: a ring of LEDs around the count and a line of status.
class TankGauge final : public Component {
 public:
  /// On a new element of the canvas, in the style of that gun.
  static TankGauge& Create(Node& canvas, int model);

  explicit TankGauge(const Vacuum::GaugeStyle& gunStyle) : style(gunStyle) {}

  /// Once a frame.
  void Show(const VacuumState& vacuum);

 private:
  void OnCreate() override;

  void BuildBezel(UiRect& face) const;
  void BuildLeds(UiRect& face);
  void BuildTexts(UiRect& face);
  Label& Text(UiRect& face, float fontSize, float y) const;

  /// `pulse` dims whatever blinks.
  void ShowLeds(const VacuumState& vacuum, Color main, float pulse);
  void ShowStatus(const VacuumState& vacuum, bool blink, float pulse);
  void LayoutStatus(std::string text);

  const Vacuum::GaugeStyle& style;
  MaterialPtr glowMat;
  Image* glow = nullptr;
  std::vector<Image*> leds;
  Label* label = nullptr;
  Label* count = nullptr;
  Label* capacity = nullptr;
  Label* status = nullptr;
  Image* lamp = nullptr;
};
