/*
 * Drives buttons, sliders and text fields with a simulated mouse, finger and keyboard, and checks
 * what they report. The tests hand input to the harness, step it so that a frame handles the
 * input, and then read the result. Button, slider and pointer callbacks append words to the shared
 * `heard` string, whose order shows what answered and when. The touch and typing fixtures reuse
 * the same centred panel.
 */
#include <gtest/gtest.h>

#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text_field.h"
#include "platform/system/display.h"
#include "support/screen_checks.h"

namespace {

using Kind = TextEdit::Kind;

/// A panel of 100 × 100 pixels around (960, 540).
class Controls : public testing::Test {
 protected:
  explicit Controls(bool touch = false) : harness({.size = {1920, 1080}, .touch = touch}) {}

  // The step after the press puts press and release in different frames, while the move to `to`
  // shares its frame with the release.
  void Drag(Vec2 from, Vec2 to) {
    harness.MoveMouseTo(from);
    harness.Press(MouseButton::Left);
    harness.Step();
    harness.MoveMouseTo(to);
    harness.Release(MouseButton::Left);
    harness.Step();
  }

  // Declared first, because members are built in this order and the canvas and panel need a
  // running harness.
  Harness harness;
  Canvas& canvas = Canvas::Create("Canvas");
  Image& panel = Image::Create(canvas, "Panel");
  const Vec2 centre{960, 540};
  std::string heard;
};

TEST_F(Controls, AClickGoesToTheNearestButtonThatNothingCovers) {
  panel.Owner().Add<Button>([&] { heard += "panel "; });
  Image& face = Image::Create(panel, "Face");
  const auto clicked = [&] { return heard.clear(), ClickOn(harness, panel), heard; };
  EXPECT_EQ(clicked(), "panel ");

  Button& inner = face.Owner().Add<Button>([&] { heard += "face "; });
  EXPECT_EQ(clicked(), "face ");
  // A disabled button still counts as the nearest one, so the click ends there and does not pass
  // to the panel's button.
  inner.interactable = false;
  EXPECT_EQ(clicked(), "");
  face.catchesPointer = false;
  EXPECT_EQ(clicked(), "panel ");

  // Even a fully transparent image on a higher canvas blocks the click, until its group lets the
  // pointer through.
  Image& cover = Image::Create(Canvas::Create("Above", 1), "Cover", Colors::Clear);
  EXPECT_EQ(clicked(), "");
  cover.Owner().Add<CanvasGroup>().catchesPointer = false;
  EXPECT_EQ(clicked(), "panel ");
  canvas.Owner().Add<CanvasGroup>().interactable = false;
  EXPECT_EQ(clicked(), "");
}

TEST_F(Controls, AClickMustBeginAndEndOnTheButtonWithAFreeCursor) {
  panel.Owner().Add<Button>([&] { heard += "click", canvas.Owner().Destroy(); });
  Drag(centre, {0, 0});
  Drag({0, 0}, centre);
  Input::SetCursorLocked(true);
  Drag(centre, centre);
  EXPECT_EQ(heard, "");

  Input::SetCursorLocked(false);
  // Sliding 20 pixels stays within the panel's half width of 50, so it is still a click. The
  // callback destroys the canvas, so the second drag finds no button and adds no word.
  Drag(centre, centre + 20.0f);
  Drag(centre, centre);
  EXPECT_EQ(heard, "click") << "and the button destroyed its own screen";
}

class TouchControlsOnCanvas : public Controls {
 protected:
  TouchControlsOnCanvas() : Controls(true) {}
};

TEST_F(TouchControlsOnCanvas, AFingerEntersClicksAndLeavesUnlessCancelled) {
  auto& watch = panel.Owner().Add<PointerWatch>();
  watch.onEnter = [&] { heard += "enter "; };
  watch.onExit = [&] { heard += "exit "; };
  Image::Create(panel, "Face").Owner().Add<Button>([&] { heard += "click "; });

  ClickOn(harness, panel);
  harness.Finger(3, Touch::Phase::Began, centre);
  // Queued before a frame has seen the start. The steps show both phases in turn, which adds an
  // enter and an exit but no click.
  harness.Finger(3, Touch::Phase::Canceled, centre);
  harness.Step(3);
  EXPECT_EQ(heard, "enter click exit enter exit ");
}

TEST_F(Controls, AButtonWithFeedbackTintsItsGraphicByItsState) {
  Button& button = panel.Owner().Add<Button>([&] { heard += "click "; }).Tinting(panel);
  const ButtonTint look;
  const Vec2 away{100, 100};
  const auto tintAfter = [&](double seconds) {
    harness.Run(seconds);
    return panel.tint;
  };
  harness.MoveMouseTo(away);
  EXPECT_EQ(tintAfter(0.2), look.normal);
  harness.MoveMouseTo(centre);
  harness.Step();
  EXPECT_TRUE(panel.tint.r < 1 && panel.tint.r > look.highlighted.r) << "a sixth of the way through its fade";
  EXPECT_EQ(tintAfter(0.2), look.highlighted);

  harness.Press(MouseButton::Left);
  EXPECT_EQ(tintAfter(0.2), look.pressed);
  EXPECT_NEAR(harness.Draw().At(960, 540).r, 200, 2) << "the white panel, times the tint";
  harness.MoveMouseTo(away);
  EXPECT_EQ(tintAfter(0.2), look.pressed) << "held, though the pointer has left";
  harness.MoveMouseTo(centre);
  harness.Release(MouseButton::Left);
  harness.Step();
  harness.MoveMouseTo(away);
  EXPECT_EQ(tintAfter(0.2), look.selected);
  EXPECT_EQ(heard, "click ");

  harness.Click();
  EXPECT_EQ(tintAfter(0.2), look.normal) << "a press elsewhere takes the selection";
  button.interactable = false;
  EXPECT_EQ(tintAfter(0.2), look.disabled);
  button.interactable = true;
  // No frame runs between hiding and showing, so the tint has to jump from disabled to normal
  // without a fade.
  panel.Show(false);
  panel.Show(true);
  EXPECT_EQ(panel.tint, look.normal) << "at once, when shown again";
}

TEST_F(Controls, ASliderFollowsThePointer) {
  UiRect& fill = panel.Box().AddChild("Fill");
  UiRect& knob = Image::Create(panel, "Knob");
  knob.size = {20, 20};
  Slider& slider = panel.Owner().Add<Slider>(fill, knob, Slider::Range{0, 100, true});
  slider.onChange = [&](float value) { heard += fmt::format("{} ", value); };
  // Setting the value from code does not call `onChange`: the log below starts with 60, not 50.
  slider.SetValue(50);

  // The panel is 100 pixels wide for a range of 100. The grip, 8 pixels right of the knob's
  // centre, is kept: 978.2 - 8 = 970.2, which gives 60.2 and rounds to 60.
  Drag(centre + Vec2(8, 0), centre + Vec2(18.2f, 300));
  EXPECT_EQ(heard, "60 ") << "gripped off centre";
  EXPECT_FLOAT_EQ(knob.ScreenRect().Center().x, 970);
  EXPECT_FLOAT_EQ(fill.ScreenRect().Size().x, 60);
  // A press beside the knob, at 920, jumps to 10 at once, and the drag far past the end stops at
  // 100.
  Drag(centre - Vec2(40, 0), centre + Vec2(500, 0));
  EXPECT_EQ(heard, "60 10 100 ");
}

class Typing : public Controls {
 protected:
  Typing() {
    label.Box().Stretch(0, 0, 0, 0);
    field.characterLimit = 8;
    field.SetText("old");
    field.Focus();
  }

  std::string After(std::initializer_list<TextEdit> edits) {
    for (const TextEdit& edit : edits) harness.Edit(edit);
    harness.Step();
    return field.Text();
  }

  // Must stand before the field, whose initialiser uses it.
  Label& label = Label::Create(panel, "Text");
  TextField& field = panel.Owner().Add<TextField>(label);
};

TEST_F(Typing, EditsByCharactersWithinTheLimit) {
  field.Changed.Subscribe(field, [&](const std::string& text) { heard = text; });
  // Focusing has selected "old". The tab is dropped and leaves that selection, so the next edit
  // replaces the whole word.
  EXPECT_EQ(After({{.text = "\t"}}), "old");
  EXPECT_EQ(After({{.text = "a\n日😀z"}}), "a日😀z");
  // Left puts the caret before the z, Backspace removes the emoji as one character, Backspace at
  // the start does nothing, and Delete removes the a.
  EXPECT_EQ(After({{Kind::Left}, {Kind::Backspace}, {Kind::Home}, {Kind::Backspace}, {Kind::Delete}}), "日z");
  EXPECT_EQ(After({{Kind::End, "", true}, {Kind::Cut}, {.text = "<b>"}, {Kind::Paste}}), "<b>日z");
  // The first paste makes seven characters, the second has room for one of its two, and the
  // exclamation mark for none.
  EXPECT_EQ(After({{Kind::Paste}, {Kind::Paste}, {.text = "!"}}), "<b>日z日z日");
  EXPECT_EQ(heard, field.Text());

  const Rect caret = panel.Owner().FindChild("Caret")->Get<UiRect>()->ScreenRect();
  EXPECT_NEAR(caret.max.x, panel.Box().ScreenRect().max.x, 0.01f) << "scrolled to the caret";
}

TEST_F(Typing, ShowsWhatTheInputMethodComposesUntilItIsCommitted) {
  EXPECT_EQ(After({{Kind::End}, {Kind::Compose, "にほ"}, {Kind::Backspace}}), "old");
  EXPECT_EQ(label.text, "oldにほ");
  EXPECT_EQ(After({{.text = "日本"}}), "old日本");
  EXPECT_EQ(label.text, "old日本");
}

TEST_F(Typing, SelectsByDraggingAndGivesTheKeyboardBackWhenHidden) {
  const auto at = [&](int i) { return label.Box().PointToScreen({label.Layout().carets[i], 0}); };
  // Caret 1 follows the o and caret 2 the l, so only the l is selected and replaced.
  Drag(at(1), at(2));
  EXPECT_EQ(After({{.text = "-"}}), "o-d");

  EXPECT_TRUE(TextEntry::Active());
  panel.Show(false);
  EXPECT_FALSE(TextEntry::Active());
}

}  // namespace
