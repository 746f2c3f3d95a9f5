/*
 * Shows one sheet of paper that serves both found notes and the introduction. Either way in fills
 * the labels first and then calls Present, which sets the shade, the hint and the time from which
 * the sheet may be closed. That time, introReady, also tells the two uses apart: it is empty for a
 * note and set for the introduction. Tick then watches it to offer the way out and to take the
 * closing keys.
 */
#include "ui/screens/note_reader.h"

#include <optional>

#include "game/run/discovery.h"
#include "game/services/loc.h"
#include "game/services/sfx.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "ui/kit/notebook.h"
#include "ui/screens/handwriting.h"
#include "ui/screens/paper_screen.h"
#include "ui/touch/touch_overlay_back.h"
#include "world/building/world_builder.h"

namespace NoteReader {
namespace {

using namespace Notebook;

constexpr int SortingOrder = 24;
constexpr float IntroWait = 3;
constexpr Color NoteDim{0, 0, 0, 0.55f};
constexpr Color IntroDim{0, 0, 0, 0.92f};

class Reader final : public PaperScreen {
 public:
  Reader() : PaperScreen("Note", NoteDim) {}

  void ShowNote(const NoteDef& note) {
    // HasRead has to be asked before MarkRead, or a first reading would get the footer meant for a
    // note read before.
    Fill(note, Discovery::HasRead(note.id));
    Discovery::MarkRead(&note);
    Present("note.hint_put_down", NoteDim, std::nullopt);
  }

  void ShowIntro(const NoteDef* intro) {
    if (intro) {
      Fill(*intro, false);
      Discovery::MarkRead(intro);
    } else {
      // Stands in when the world has no introduction of its own. It sets no marks, so the footer
      // stays blank, and it is not recorded as read.
      Fill({.author = Loc::T("note.intro.author"),
            .title = Loc::T("note.intro.title"),
            .text = Loc::T("note.intro_plain.text")},
           false);
    }
    // Counted in unscaled time, so the wait lasts as long whatever the game's time scale. Shown at
    // 10.0, the sheet may be closed from 13.0.
    Present("note.hint_start", IntroDim, Time::UnscaledNow() + IntroWait);
  }

 private:
  void Build() override;
  void Tick() override;

  void Fill(const NoteDef& note, bool readBefore);
  void Present(std::string_view hintKey, Color shade, std::optional<double> readyAt);
  bool MayClose() const { return !introReady || Time::UnscaledNow() >= *introReady; }
  void OfferWayOut();

  Image* page = nullptr;
  Label* title = nullptr;
  Label* body = nullptr;
  Label* author = nullptr;
  Label* footer = nullptr;
  Label* hint = nullptr;
  Button* touchBack = nullptr;
  /// Set while the introduction shows.
  std::optional<double> introReady;
};

// The labels are made empty here, since Fill and Present write them at each showing.
void Reader::Build() {
  page = &Lift(Piece(Root(), "paper", {860, 960}, true), 8);
  Tape(*page, PageTape, Anchor::TopLeft, {70, -16}, 32);
  Tape(*page, PageTape, Anchor::TopRight, {-70, -16}, -28);

  title = &TopLeft(Fit(Marker(*page, "", 52, Ink, TextAlign::TopLeft), 32), 110, 70, 680, 70);
  body = &TopLeft(Fit(Hand(*page, "", 33, Blue, TextAlign::TopLeft), 22), 112, 160, 660, 640);
  body->wraps = true;
  body->lineSpacing = 18;
  author = &TopLeft(Hand(*page, "", 30, Blue, TextAlign::TopRight), 300, 820, 470, 44);
  Handwriting::On(*body);
  Handwriting::On(*author).hand = {.lean = 7, .lineSlope = 3};
  Handwriting::On(*title).hand = {.lean = 2.5f, .bounce = 0.03f, .drift = 0.03f, .inkFade = 0.1f};

  footer = &UiKit::At(Hand(*page, "", 24, Red, TextAlign::Center), Anchor::Bottom, {0, 34}, {700, 34});
  hint = &AddHint(30);
  touchBack = TouchOverlayBack::Add(Root(), NoteReader::Close);
}

// A note without an author gets no dash, and one without marks gets no footer. Otherwise the
// footer depends on whether the note had been read before this showing.
void Reader::Fill(const NoteDef& note, bool readBefore) {
  title->text = note.title;
  body->text = note.text;
  author->text = note.author.empty() ? "" : "- " + note.author;
  footer->text = note.marks.empty() ? "" : Loc::T(readBefore ? "note.footer_on_map" : "note.footer_marked");
}

void Reader::Present(std::string_view hintKey, Color shade, std::optional<double> readyAt) {
  hint->text = Loc::F(hintKey, Loc::T("key.esc"));
  // Set each time, because the same screen may last have shown the other kind of sheet with its
  // own shade.
  Dim().color = shade;
  introReady = readyAt;
  OfferWayOut();
  page->SetTilt(Random::Range(-2, 2));
  Raise(*page, 0.04f);
  Sfx::Play(SfxId::Whoosh, std::nullopt, 0.35f, 1.6f);
}

// The touch button, where there is one, takes the place of the written hint. Present calls this so
// that the first frame is right, and Tick repeats it so that the way out appears once the wait is
// over.
void Reader::OfferWayOut() {
  hint->Show(!touchBack && MayClose());
  if (touchBack) touchBack->Show(MayClose());
}

void Reader::Tick() {
  OfferWayOut();
  // E closes a note but not the introduction, which takes Esc only.
  if (MayClose() && (Input::Pressed(Key::Escape) || (!introReady && PressedAgain(Key::E)))) Close();
}

Ref<Reader> reader;

Reader& Built() { return PaperScreen::Ensure(reader, "NoteCanvas", SortingOrder); }

}  // namespace

bool Open() { return reader && reader->Open(); }

void Show(const NoteDef* note) {
  if (note) Built().ShowNote(*note);
}

void ShowIntro() {
  const WorldDef* world = WorldBuilder::I ? WorldBuilder::I->Current() : nullptr;
  Built().ShowIntro(world ? world->Note("intro") : nullptr);
}

// Closes at once, even during the introduction's wait. That wait is kept by Tick and by hiding the
// touch button.
void Close() {
  if (reader) reader->Close();
}

void Forget() {
  if (reader) reader->Owner().Destroy();
}

}  // namespace NoteReader
