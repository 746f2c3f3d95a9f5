/*
 * Builds one crowded page out of the kit, checks its lettering at two screen sizes, then works its
 * controls through the harness. The fixture's constructor fills the page section by section and
 * keeps plain pointers to the button, slider, field and note. The test sends a click, a drag and
 * typed text, and reads the outcome back from the click counter, the slider and the field. At the
 * end that outcome is written into the note and the page is drawn at both sizes.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "game/services/loc.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text_field.h"
#include "support/screen_checks.h"
#include "ui/kit/notebook.h"

namespace {

using namespace Notebook;

/// A page of everything the kit draws, as a screen builds it: key caps, glowing gauge lettering, rich text and
/// paragraphs in five scripts, popup and gradient lettering, and a button, a slider and a field to use. With
/// TARNHOLT_PICTURES naming a folder, it is saved there at both sizes for a person to look at.
class KitSheet : public testing::Test {
 protected:
  // One column of AddParagraphs for each. A seventh would start at 60 + 280 * 6 = 1740 and run off
  // the 1760 wide page.
  static constexpr std::array Scripts{"en", "pl", "ru", "ja", "ko", "zh-Hans"};

  KitSheet() {
    Clipboard clipboard = Board(screen.root, {1840, 1040}, {0, 0}, {1760, 960}, {0, -8});
    page = &clipboard.sheet.Box();
    Clip(clipboard.board, -22);
    AddGauges();
    AddKeys();
    AddParagraphs();
    AddControls();
    AddExtras();
    // AddParagraphs leaves the language on its last entry, zh-Hans, so the test itself would
    // otherwise run in Chinese.
    Loc::SetLanguage("en");
  }

  // The language is static state and would be carried into the next test.
  ~KitSheet() override { Loc::ResetStatics(); }

  void AddGauges() {
    Fit(TopLeft(Marker(*page, Literal("Tarnholt <kit>"), 64, Ink), 60, 40, 700, 80), 40);
    Image& panel = Lift(TopLeft(UiStyle::Rounded(*page, "Gauge", Color::Hex(0x16181C)), 1040, 36, 660, 100));
    TopLeft(Tech(panel, "TANK 68%", 52, Color::Hex(0x7CF0FF)), 20, 10, 380, 80);
    Label& alarm = TopLeft(Tech(panel, "FULL", 52, Color::Hex(0xFF5A48)), 420, 10, 220, 80);
    alarm.material = AlarmMat();
  }

  void AddKeys() {
    // Caps differ in width with their lettering, so x is moved on by the size each one reports
    // plus a gap of 18, and the hint starts where the row ends.
    float x = 60;
    for (const char* key : {"Esc", "Tab", "Shift", "E", "LMB", "RMB"}) {
      // The offset counts upwards here, while TopLeft takes the distance down from the top: -150
      // and the hint's 150 are the same row.
      const UiRect& cap = UiKit::At(ControlCap(*page, key, 56), Anchor::TopLeft, {x, -150});
      x += cap.size.x + 18;
    }
    Label& hint = TopLeft(Hand(*page, fmt::format("{} punch   {} suck up", LMB, RMB), 34, Ink), x + 20, 150, 520, 56);
    Fit(hint, 20);
    // Two known tags, one that the kit does not know and one that is never closed, all in a single
    // line.
    Label& rich = Hand(*page, "<b>bold</b> <color=#C8282A>red</color> <i>unknown</i> <b", 34, Pencil);
    TopLeft(rich, 1200, 150, 500, 56);
  }

  void AddParagraphs() {
    for (std::size_t i = 0; i < Scripts.size(); ++i) {
      // Must come before the column is made, since both its heading and its text are looked up in
      // the current language.
      Loc::SetLanguage(Scripts[i]);
      // Columns are 266 wide and start 280 apart, which leaves 14 between them; the sixth spans
      // 1460 to 1726.
      const float x = 60 + 280 * static_cast<float>(i);
      Image& column = Lift(TopLeft(Piece(*page, "scrap", {}), x, 240, 266, 420), 3);
      TopLeft(Marker(column, std::string(Loc::CurrentLanguage().NativeName), 36, Red), 26, 28, 220, 46);
      Label& body =
          TopLeft(Hand(column, Loc::T("note.intro_plain.text"), 26, Ink, TextAlign::TopLeft), 26, 84, 220, 310);
      body.wraps = true;
      Fit(body, 16);
    }
  }

  void AddControls() {
    button = &TopLeft(OvalButton(*page, "CLICK ME", {}, [this] { ++clicks; }), 60, 700, 240, 86);

    Image& area = TopLeft(UiKit::HitArea(*page, "Slider"), 360, 725, 420, 36);
    // Insets of 12 above and below leave a track 12 high in an area of 36. The fill's insets of 10
    // make it 16 high, so it covers the track.
    UiStyle::Fill(UiStyle::Rounded(area, "Track", Pencil.WithAlpha(0.45f)), 0, 12, 0, 12);
    UiRect& fill = UiStyle::Rounded(UiStyle::Fill(UiKit::Box(area, "FillArea"), 0, 10, 0, 10), "Fill", Red);
    Image& knob = UiKit::Disc(UiStyle::Fill(UiKit::Box(area, "Handles")), "Knob", Ink, 34);
    knob.catchesPointer = true;
    slider = &area.Owner().Add<Slider>(fill, knob, Slider::Range{0, 10, true});

    Image& strip = TopLeft(Piece(*page, "row_b", {}, true), 840, 700, 520, 92);
    UiRect& viewport = UiStyle::Fill(UiKit::Box(strip, "Viewport"), 30, 8, 30, 8);
    // Text wider than the 460 that the insets leave is cut off here and does not run over the
    // strip's edge.
    viewport.clips = true;
    field = &strip.Owner().Add<TextField>(UiStyle::Fill(Marker(viewport, "", 38, Ink)));
    field->caretColor = Red;

    Label& note = TopLeft(Hand(*page, "", 30, Pencil), 60, 820, 900, 60);
    heard = &note;
  }

  /// The popup lettering of the money, and the kit's gradient builders.
  void AddExtras() {
    Label& money =
        TopLeft(Text(*page, TypeFont(), "+1,250", 54, Color::Hex(0xFFD54A), TextAlign::Center), 1400, 700, 300, 90);
    money.material = PopupMat();
    TopLeft(UiStyle::Title(*page, "ESCAPED", 60), 1000, 810, 340, 80);
    UiKit::At(UiKit::KeyCap(*page, "Ctrl", 50), Anchor::TopLeft, {1370, -825});
    Image& bar = UiKit::Bar(*page, "Gauge", {Color::Hex(0x9CFF6A), Color::Hex(0x2E9E3C)});
    // Bar hands back the inner image that SetBar works on, so it is the parent that has to be
    // placed.
    TopLeft(*bar.Box().Parent(), 1480, 835, 220, 30);
    UiKit::SetBar(bar, 0.6f);
  }

  void ShowWhatWasHeard() {
    heard->text = fmt::format("clicks {}   slider {}   typed \"{}\"", clicks, slider->Value(), field->Text());
  }

  // The note is written before the step, so that the frame shows the present values. Without the
  // variable the frame is still drawn, just not kept. A size of 1280 by 720 gives
  // kit_sheet_1280x720.png.
  void Picture(IVec2 size) {
    harness.SetScreen(size);
    ShowWhatWasHeard();
    harness.Step();
    if (const char* folder = std::getenv("TARNHOLT_PICTURES")) {
      harness.SaveFrame(std::filesystem::path(folder) / fmt::format("kit_sheet_{}x{}.png", size.x, size.y));
    } else {
      harness.Draw();
    }
  }

  // Declared ahead of the screen, whose initialiser already builds a canvas; members are made in
  // this order and destroyed in reverse.
  Harness harness;
  UiKit::Screen screen = UiKit::DimmedScreen("SheetCanvas", 10, "Root", Color::Hex(0x2B2118));
  UiRect* page = nullptr;
  Image* button = nullptr;
  Slider* slider = nullptr;
  TextField* field = nullptr;
  Label* heard = nullptr;
  int clicks = 0;
};

TEST_F(KitSheet, IsDrawnWithoutFaultsAndAnswersAClickADragAndTyping) {
  for (const IVec2& size : {IVec2(1280, 720), IVec2(3840, 2160)}) {
    harness.SetScreen(size);
    harness.Step();
    EXPECT_THAT(TextFaults(), testing::IsEmpty()) << size.x;
  }

  // The loop above ended at the large size. The rectangle below is in screen pixels, so the size
  // has to be settled before it is read.
  harness.SetScreen({1280, 720});
  ClickOn(harness, *button);
  const Rect track = slider->Box().ScreenRect();
  harness.MoveMouseTo({track.min.x + 2, track.Center().y});
  harness.Press(MouseButton::Left);
  harness.Step();
  // Seven tenths of a range from 0 to 10 gives 7. The pointer also slips 40 pixels down while
  // held, and the drag has to carry on regardless.
  harness.MoveMouseTo({track.min.x + track.Size().x * 0.7f, track.Center().y + 40});
  harness.Step();
  harness.Release(MouseButton::Left);
  harness.Step();
  // The click gives the field the keyboard; the text then mixes Latin, Cyrillic and Japanese
  // letters.
  ClickOn(harness, field->Box());
  harness.Type("Zoë, Жора, 日本");
  harness.Step();

  // Exactly one, so neither the drag nor the click on the field reached the button.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(slider->Value(), 7);
  EXPECT_EQ(field->Text(), "Zoë, Жора, 日本");
  EXPECT_THAT(harness.Logged(Log::Level::Warning), testing::IsEmpty());

  Picture({1280, 720});
  Picture({3840, 2160});
}

}  // namespace
