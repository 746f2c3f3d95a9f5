/*
 * Builds the rows that the options pages are made of, stacked from the top of the body. Each kind
 * of row takes its slot through NewRow, adds its control, and ties that control to a setter, so
 * that a change is stored and shown in the same step. The control keeps its own copy of the value
 * and does not watch the setting, so a change made elsewhere appears only when the page is built
 * again.
 */
#include "ui/screens/options_rows.h"

#include <algorithm>

#include "game/services/loc.h"
#include "ui/kit/notebook.h"
#include "ui/kit/ui_hover.h"
#include "ui/kit/ui_sound.h"

using namespace Notebook;

namespace {

constexpr float LabelX = 120;
constexpr float RowTop = 150;
constexpr float RowW = 1200;
constexpr float RowH = 96;
constexpr Color KnobPaper{0.96f, 0.93f, 0.86f};

/// Across the middle of its parent.
UiRect& Band(UiRect& element, float height) {
  element.anchorMin = Anchor::Left;
  element.anchorMax = Anchor::Right;
  element.size = {0, height};
  return element;
}

// The area takes the pointer over 380 by 36, far more than the track's height of 6. The paper disc
// of 18 within the knob of 34 leaves an ink ring 8 wide.
Slider& BuildSlider(UiRect& row, Slider::Range range) {
  Image& area = TopLeft(UiKit::HitArea(row, "Slider"), OptionsRows::ControlX, 30, 380, 36);
  Band(UiKit::Disc(area, "Track", Pencil.WithAlpha(0.45f), 0), 6);
  Image& fill = UiKit::Disc(Band(UiKit::Box(area, "FillArea"), 9), "Fill", Red, 0);
  Image& knob = UiKit::Disc(UiStyle::Fill(UiKit::Box(area, "HandleArea")), "Knob", Ink, 34);
  knob.catchesPointer = true;
  UiKit::Disc(knob, "Paper", KnobPaper, 18);
  UiHover::On(knob, 1.2f);
  return area.Owner().Add<Slider>(fill, knob, range);
}

/// `x` is its left edge, whichever way it points.
void AddArrow(UiRect& row, float x, float tilt, std::function<void()> action) {
  // Placed by its centre, so that turning it by 180 degrees leaves it in the same box. With x at
  // 964 the centre is at 992 and the arrow reaches 1020.
  const Vec2 size{56, 40};
  Image& arrow =
      UiStyle::Place(Piece(row, "arrow", size), Anchor::TopLeft, Anchor::Center, {x + size.x / 2, -48}, size);
  arrow.keepsAspect = true;
  arrow.SetTilt(tilt);
  UiKit::Clickable(arrow, std::move(action), 1.15f);
}

/// The state of a choice row, which its two arrows share.
class Stepper final : public Component {
 public:
  void Step(int by) {
    // Wraps round at both ends. Adding count first keeps the sum from going negative, as % would
    // keep the minus sign: with 4 choices, a step of -1 from 0 gives (0 - 1 + 4) % 4 = 3, and a
    // step of 1 from 3 gives 0.
    index = (index + by + count) % count;
    onChange(index);
    UiSound::Clack(0.35f, 1.5f);
  }

  int index = 0;
  int count = 1;
  std::function<void(int)> onChange;
};

}  // namespace

// Takes the next slot and writes the label at its left; the caller adds the control to the element
// returned.
UiRect& OptionsRows::NewRow(std::string_view key) {
  const std::string label = Loc::T(key);
  UiRect& line = TopLeft(UiKit::Box(body, label), 0, NextTop(), RowW, RowH);
  TopLeft(Fit(Marker(line, label, 32, Ink), 22), LabelX, 18, 460, 60);
  return line;
}

void OptionsRows::SliderRow(std::string_view key, Slider::Range range, float value, std::function<void(float)> set,
                            std::function<std::string(float)> format) {
  UiRect& line = NewRow(key);
  Slider& slider = BuildSlider(line, range);
  // Set before onChange is attached, so that putting the current value on the slider does not
  // store it again. The text is then made from the slider's own value rather than from the one
  // passed in.
  slider.SetValue(value);
  Label& shown = TopLeft(Hand(line, format(slider.Value()), 30, Blue), 1010, 24, 160, 50);
  slider.onChange = [&shown, store = std::move(set), describe = std::move(format)](float newValue) {
    store(newValue);
    shown.text = describe(newValue);
  };
}

void OptionsRows::ToggleRow(std::string_view key, bool on, std::function<void(bool)> set) {
  UiRect& line = NewRow(key);
  Image& box = TopLeft(Piece(line, "box_empty", {}), ControlX, 22, 50, 50);
  box.keepsAspect = true;
  Label& word = TopLeft(Hand(line, "", 30, Blue), 670, 24, 120, 50);
  const auto show = [&box, &word](bool ticked) {
    Set(box, ticked ? "box_check" : "box_empty");
    word.text = Loc::T(ticked ? "options.on" : "options.off");
  };
  show(on);

  // Mutable, because the closure's own copy of `on` is the toggle's state from one click to the
  // next.
  const auto flip = [on, show, store = std::move(set)]() mutable {
    on = !on;
    show(on);
    store(on);
    UiSound::Clack(0.4f, on ? 1.6f : 1.3f);
  };
  UiKit::Clickable(box, flip, 1.1f);
}

// Count must be at least 1, or neither the clamp here nor the remainder in Step has a valid range.
// An index outside the choices is shown as the nearest one, but is not stored.
void OptionsRows::ChoiceRow(std::string_view key, int count, int index, std::function<void(int)> set,
                            std::function<std::string(int)> format) {
  UiRect& line = NewRow(key);
  // Lives on the row itself, so both arrows can hold a reference to it for as long as the row
  // stands.
  Stepper& stepper = line.Owner().Add<Stepper>();
  stepper.count = count;
  stepper.index = std::clamp(index, 0, count - 1);
  Label& shown = TopLeft(Fit(Marker(line, format(stepper.index), 30, Ink, TextAlign::Center), 18), 660, 22, 300, 54);
  stepper.onChange = [&shown, store = std::move(set), describe = std::move(format)](int newIndex) {
    store(newIndex);
    shown.text = describe(newIndex);
  };
  AddArrow(line, ControlX, 180, [&stepper] { stepper.Step(-1); });
  AddArrow(line, 964, 0, [&stepper] { stepper.Step(1); });
}

// Uses up a whole slot like any other row, so a row added after it does not overlap it.
void OptionsRows::Note(std::string_view key) {
  TopLeft(Hand(body, Loc::T(key), 22, Pencil), LabelX, NextTop() + 10, 960, 40);
}

// Each call moves on by one slot, so it is to be called once per row. The tops run 150, 246, 342
// and so on.
float OptionsRows::NextTop() { return RowTop + RowH * static_cast<float>(row++); }
