/*
 * Checks where the canvas places boxes and what images, labels and world text look like, by
 * comparing screen rectangles and single pixels of drawn frames. The canvas tests share a screen
 * of 200 by 200 with y counting up from the bottom, and a black backdrop on a canvas of lower
 * order, so that black means nothing was drawn there. Most changes are made to live elements and
 * then looked at in a new frame or overlay.
 */
#include "platform/canvas/canvas.h"

#include <gtest/gtest.h>

#include "platform/canvas/canvas_system.h"
#include "platform/canvas/image.h"
#include "platform/canvas/label.h"
#include "platform/render/camera.h"
#include "platform/render/overlay.h"
#include "platform/text/world_text.h"
#include "support/harness.h"

namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};

/// One reference pixel is one pixel, and the canvas's centre is at (100, 100).
class CanvasTest : public testing::Test {
 protected:
  static Canvas& NewCanvas(int order) {
    Canvas& made = Canvas::Create("Canvas", order);
    made.reference = {200, 200};
    return made;
  }

  CanvasTest() { Image::Create(NewCanvas(-1), "Backdrop", Colors::Black).Box().Stretch(0, 0, 0, 0); }

  // Must come before the canvas, which is created while the members are initialised.
  Harness harness{{.size = {200, 200}}};
  Canvas& canvas = NewCanvas(0);
};

void ExpectRect(Rect actual, Rect expected) {
  EXPECT_LT(Distance(actual.min, expected.min) + Distance(actual.max, expected.max), 0.01f)
      << actual.min.x << ' ' << actual.min.y << ' ' << actual.max.x << ' ' << actual.max.y;
}

TEST_F(CanvasTest, PlacesByAnchorsPivotTiltAndScaling) {
  UiRect& outer = canvas.Box().AddChild("Outer");
  outer.pivot = Anchor::TopLeft;
  // The insets are left, bottom, right and top: 200 - 30 puts the right edge at 170 and 200 - 40
  // the top at 160.
  outer.Stretch(10, 20, 30, 40);
  ExpectRect(outer.ScreenRect(), {{10, 20}, {170, 160}});

  UiRect& inner = outer.AddChild("Inner");
  inner.anchorMin = inner.anchorMax = inner.pivot = Anchor::BottomRight;
  // Counted from the outer box's bottom right corner (170, 20), this puts the pivot at (160, 50).
  // The tilt then turns the box anticlockwise about that point, so its 40 of width hang down from
  // 50 to 10.
  inner.position = {-10, 30};
  inner.size = {40, 10};
  ExpectRect(inner.ScreenRect(), {{120, 50}, {160, 60}});
  inner.SetTilt(90);
  ExpectRect(inner.ScreenRect(), {{150, 10}, {160, 50}});

  // The height decides here: 400 / 200 gives a scale of 2, which leaves 50 by 200 units. Expand
  // takes the smaller scale, 100 / 200, so the whole reference fits and the area grows to 200 by
  // 800.
  harness.SetScreen({100, 400});
  ExpectRect(canvas.Box().Area(), {{-25, -100}, {25, 100}});
  canvas.scaling = Canvas::Scaling::Expand;
  ExpectRect(canvas.Box().Area(), {{-100, -400}, {100, 400}});
}

TEST_F(CanvasTest, DrawsByOrderWithinClipsAndGroups) {
  Canvas& above = NewCanvas(5);
  UiRect& window = above.Box().AddChild("Window");
  window.size = {20, 20};
  window.clips = true;
  Image::Create(window, "Clipped", Green);
  Image::Create(canvas, "Below", Red).shadow = {Colors::White, {10, -10}};

  const Bitmap frame = harness.Draw();
  EXPECT_EQ(frame.At(100, 100).ToColor(), Green);
  // The window spans 90 to 110, so the green image is cut off here and the lower canvas shows.
  EXPECT_EQ(frame.At(120, 100).ToColor(), Red);
  // The red image spans 50 to 150 and its shadow lies 10 to the right and 10 down, so this point
  // is in the shadow alone.
  EXPECT_EQ(frame.At(155, 45).ToColor(), Colors::White);

  window.Owner().Add<CanvasGroup>().alpha = 0.5f;
  const Color32 mixed = harness.Draw().At(100, 100);
  EXPECT_NEAR(mixed.r, mixed.g, 2);
  above.SetEnabled(false);
  EXPECT_EQ(harness.Draw().At(100, 100).ToColor(), Red);
}

TEST_F(CanvasTest, SlicesFillsAndKeepsProportions) {
  const auto rimmed = [](int x, int y) { return std::min({x, y, 39 - x, 19 - y}) < 8 ? Red : Green; };
  Image& image = Image::Create(canvas, "Image");
  image.sprite = Sprite::From(Texture::From(Bitmap::Paint({40, 20}, rimmed), {.smooth = false, .mipmaps = false}));
  image.sprite->border = Vec4(8);
  image.sprite->pixelsPerUnit = 200;
  const auto at = [&](int x, int y) { return harness.Draw().At(x, y).ToColor(); };

  // A 40 by 20 picture in a box of 100 by 100 becomes 100 by 50, from 75 to 125 in height.
  image.keepsAspect = true;
  EXPECT_EQ(at(100, 123), Red);
  EXPECT_EQ(at(100, 127), Colors::Black);

  // The rim of 8 texels is drawn 4 pixels wide at 200 pixels per unit, and the picture fills the
  // whole box again although it still keeps its aspect.
  image.mode = Image::Mode::Sliced;
  EXPECT_EQ(at(53, 100), Red);
  EXPECT_EQ(at(55, 144), Green);

  image.sprite = nullptr;
  image.mode = Image::Mode::Radial;
  // The fill runs clockwise from the bottom over 0.3 of a turn, 108 degrees. The point (60, 108)
  // lies at about 101 degrees and (60, 118) at about 114, while (104, 60) is just on the other
  // side of the start.
  image.fill = 0.3f;
  EXPECT_EQ(at(52, 52), Colors::White);
  EXPECT_EQ(at(60, 108), Colors::White);
  EXPECT_EQ(at(60, 118), Colors::Black);
  EXPECT_EQ(at(104, 60), Colors::Black);
}

TEST_F(CanvasTest, LabelsShareABatchAndAreLaidOutOnlyWhenTheyChange) {
  Label& label = Label::Create(canvas, "Label");
  label.text = "o";
  Label::Create(canvas, "Other").text = "oo";
  int layouts = 0;
  label.LaidOut.Subscribe(label, [&](TextLayout&) { ++layouts; });

  EXPECT_EQ(CanvasSystem::BuildOverlay().batches.size(), 2) << "the backdrop, and both labels";
  label.color = Red;
  label.Box().position.x += 5;
  CanvasSystem::BuildOverlay();
  EXPECT_EQ(layouts, 1);
  // Text and size each cost one layout, with a build after each so that they count apart; the
  // colour and the move before cost none.
  label.text = "x";
  CanvasSystem::BuildOverlay();
  label.Box().size.x += 5;
  CanvasSystem::BuildOverlay();
  EXPECT_EQ(layouts, 3);
}

TEST_F(CanvasTest, GlyphsAreUprightAndSharpWhenHuge) {
  Label& label = Label::Create(canvas, "Label");
  label.text = "L";
  label.fontSize = 240;
  label.align = TextAlign::Midline;

  const Bitmap frame = harness.Draw();
  // This point and the next mirror each other about the middle, so an upside-down L would swap
  // them.
  EXPECT_EQ(frame.At(130, 22).ToColor(), Colors::White);
  EXPECT_EQ(frame.At(130, 178).ToColor(), Colors::Black);
  int grey = 0;
  // Counts pixels that are neither black nor white, the blurred edges of the stem.
  for (int x = 0; x < frame.size.x; ++x) grey += frame.At(x, 120).r % 255 != 0;
  EXPECT_LE(grey, 4) << "across the stem";
}

TEST(WorldText, IsDrawnInTheWorldInItsColour) {
  Harness harness({.size = {200, 200}});
  Node::Create("Camera").Add<Camera>();
  Node& node = Node::Create("Text");
  node.SetPosition({0, 0, 1});
  WorldText& text = node.Add<WorldText>();
  text.text = "I";
  text.fontSize = 10;
  text.align = TextAlign::Midline;
  text.color = Green;

  const Bitmap frame = harness.Draw();
  // The letter is centred on the screen, so the two points bracket its top between 50 and 75
  // pixels above the middle.
  EXPECT_EQ(frame.At(100, 150).ToColor(), Green);
  EXPECT_NE(frame.At(100, 175).ToColor(), Green) << "capitals are about 0.73 m high";
}

}  // namespace
