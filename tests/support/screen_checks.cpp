/*
 * Looks over what the canvases are showing and reports it as plain values that a test can compare.
 * ShownLabels gathers the running labels, and both FindLabel and TextFaults work from that list,
 * while OffScreen makes its own pass over the graphics. The two fault lists are empty when nothing
 * is wrong, so a failed comparison prints the faults themselves.
 */
#include "support/screen_checks.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic.h"
#include "platform/system/display.h"
#include "platform/text/utf8.h"

namespace {

std::string PathOf(const UiRect& element) {
  // Built from the element outwards by putting each parent in front, so the outermost name comes
  // first, as in "HUD/Tutorial/scrap".
  std::string path = element.Owner().Name();
  for (const UiRect* parent = element.Parent(); parent; parent = parent->Parent()) {
    path = parent->Owner().Name() + "/" + path;
  }
  return path;
}

}  // namespace

std::vector<Label*> ShownLabels() {
  std::vector<Label*> shown;
  for (const Canvas* canvas : Canvas::InOrder()) {
    for (Label* label : canvas->Owner().AllBelow<Label>()) {
      if (label->Running()) shown.push_back(label);
    }
  }
  return shown;
}

Label* FindLabel(std::string_view text) {
  Label* found = nullptr;
  for (Label* label : ShownLabels()) {
    // There is no early exit, so with equal texts the label latest in canvas order wins.
    if (label->text == text) found = label;
  }
  return found;
}

std::vector<std::string> TextFaults() {
  std::vector<std::string> faults;
  for (Label* label : ShownLabels()) {
    if (label->Layout().overflows) {
      const Vec2 drawn = label->DrawnSize();
      const Vec2 box = label->Box().Area().Size();
      faults.push_back(fmt::format("\"{}\" is {:.0f} x {:.0f} in a box of {:.0f} x {:.0f}", label->text, drawn.x,
                                   drawn.y, box.x, box.y));
    }
    // A label without a font of its own is checked against the built-in one.
    const FontPtr font = label->font ? label->font : Font::BuiltIn();
    for (const char32_t character : Utf8::Decode(label->text)) {
      if (font->HasGlyph(character)) continue;
      // A character that occurs twice in the text is reported twice.
      faults.push_back(fmt::format("{} lacks U+{:04X} of \"{}\"", font->name, unsigned{character}, label->text));
    }
  }
  return faults;
}

std::vector<std::string> OffScreen() {
  // A pixel of leeway, for the rounding of a stretched element's edges.
  const Rect screen{Vec2(-1), Vec2(Display::Size()) + 1.0f};
  std::vector<std::string> faults;
  for (const Canvas* canvas : Canvas::InOrder()) {
    for (const Graphic* graphic : canvas->Owner().AllBelow<Graphic>()) {
      // A fully transparent graphic cannot be seen, so it may lie anywhere.
      if (!graphic->Running() || graphic->color.a == 0) continue;
      const Rect drawn = graphic->Box().ScreenRect();
      // Both corners must lie within the widened screen: at 320 x 240, an edge at 320.6 passes and
      // one at 322 is reported.
      if (glm::all(glm::greaterThanEqual(drawn.min, screen.min)) && glm::all(glm::lessThanEqual(drawn.max, screen.max)))
        continue;
      faults.push_back(fmt::format("{} spans {:.0f},{:.0f} to {:.0f},{:.0f}", PathOf(graphic->Box()), drawn.min.x,
                                   drawn.min.y, drawn.max.x, drawn.max.y));
    }
  }
  return faults;
}

void ClickOn(Harness& harness, const UiRect& element) { harness.ClickAt(element.ScreenRect().Center()); }
