#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bounds.h"
#include "platform/core/color.h"

class Image;
class Label;
class Node;
class UiRect;

/// What a finger does for as long as it is down.
enum class TouchRole { None, Look, Stick, Crouch, Pause, Menu, Map, Tool, Jump, Primary, Alt, Interact };

/// The stick and the round buttons as they lie on the screen. They catch no pointer, so they never block a screen.
class TouchControls {
 public:
  /// The knob's full travel, in reference pixels.
  static constexpr float StickTravel = 55;

  struct Control {
    TouchRole role;
    Image* image;
    /// Null for the stick.
    Label* label;
    Color tint;
    /// The key of the label's text.
    std::string caption;
  };

  /// Builds them, hidden, under a node that must outlive this object.
  explicit TouchControls(Node& parent);

  bool Shown() const;
  void Show(bool shown);
  /// Follows the screen's size and safe area. Returns whether the controls moved.
  bool UpdateSafeArea();

  /// The role for a finger that comes down on this pixel.
  TouchRole Pick(Vec2 pixel) const;
  /// How far a finger on this pixel pushes the stick: at most 1 long.
  Vec2 StickPush(Vec2 pixel) const;
  void PlaceKnob(Vec2 push);

  const std::vector<Control>& All() const { return controls; }
  const Control& Get(TouchRole role) const;
  static void SetLit(const Control& control, bool lit);
  /// Gives a captioned control the text of another key.
  void SetCaption(TouchRole role, std::string_view key);
  /// Writes every caption again in the current language, in its own lettering.
  void Retitle();

 private:
  std::vector<Control> controls;
  UiRect* safeRoot;
  UiRect* knob;
  Rect safeArea;
  IVec2 screenSize;
};
