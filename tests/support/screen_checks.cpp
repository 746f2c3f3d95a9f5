#include "support/screen_checks.h"

#include "platform/canvas/canvas.h"
#include "platform/text/utf8.h"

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
    const FontPtr font = label->font ? label->font : Font::BuiltIn();
    for (const char32_t character : Utf8::Decode(label->text)) {
      if (font->HasGlyph(character)) continue;
      faults.push_back(fmt::format("{} lacks U+{:04X} of \"{}\"", font->name, unsigned{character}, label->text));
    }
  }
  return faults;
}

void ClickOn(Harness& harness, const UiRect& element) { harness.ClickAt(element.ScreenRect().Center()); }
