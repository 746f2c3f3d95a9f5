#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/ui_rect.h"
#include "platform/core/color.h"

class Graphic;
class Image;
class Label;
class MapPlan;
class PlayerController;
struct MapMark;

/// What is written over one drawing of the plan: names, the exit, the notes' rings and the player's arrow. A ring
/// whose place has been reached blinks out, and is struck off the run for good.
class MapMarks final : public Widget {
 public:
  /// The width of the drawing, in reference pixels.
  static constexpr float MapSize = 700;

  /// How many metres from the centre a drawing must reach to hold the digging, the rings and the player.
  static int FitView(const MapPlan& plan);

  void Write(const MapPlan& plan, int metresInView, float cellHalf);

 private:
  void OnUpdate() override;

  void WriteCell(float cellHalf);
  void WriteRooms();
  void WriteRing(const MapMark& mark, bool fromIntro, bool reached);
  void PlaceArrow();
  void Blink();

  Vec2 ToMap(Vec2 metres) const { return metres / (2 * view) * MapSize; }
  Image& AddRing(Vec2 at, float size, Color color);
  Label& AddLabel(std::string text, Vec2 at, float size, Color color);

  float view = 0;
  Ref<PlayerController> player;
  UiRect* arrow = nullptr;
  std::vector<Graphic*> fading;
  std::optional<double> fadeFrom;
};
