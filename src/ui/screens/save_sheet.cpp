/*
 * Puts up a paper sheet that asks for a save's name or for a yes or no, and runs the action that
 * belongs to the answer. Name and Confirm get a fresh sheet from Make, store its two actions and
 * have Build draw the texts and buttons; Delete is a Confirm with its own wording. Buttons, keys
 * and clicks on the backdrop all end in CloseThen. The sheets share current and closedFrame, from
 * which other screens can tell whether an Esc is theirs.
 */
#include "ui/screens/save_sheet.h"

#include "game/save/save_name_filter.h"
#include "game/save/save_system.h"
#include "game/services/loc.h"
#include "platform/canvas/text_field.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/text/utf8.h"
#include "ui/kit/notebook.h"
#include "ui/kit/ui_pop.h"
#include "ui/kit/ui_sound.h"
#include "ui/screens/slot_text.h"

using namespace Notebook;

namespace {

const Vec2 PaperSize{560, 430};
constexpr Color Backdrop{0.01f, 0.01f, 0.02f, 0.45f};
constexpr Color Highlighter{0.95f, 0.8f, 0.2f, 0.55f};

}  // namespace

// The second test covers a sheet that took the Esc earlier in this frame and is already gone when
// another screen asks.
bool SaveSheet::OwnsEscape() { return Open() || closedFrame == Time::Frame(); }

void SaveSheet::Name(UiRect& parent, Vec2 position, int slot, const std::string& suggested,
                     std::function<void(std::string)> ok, Action cancel) {
  SaveSheet& sheet = Make(parent, position);
  sheet.Build({Loc::T("save.name_title"), SlotText::Number(slot), Loc::T("save.save"), Loc::T("common.cancel")}, Ink);
  sheet.no = std::move(cancel);
  // The field is destroyed by then, but its memory lasts until the frame ends.
  sheet.yes = [&input = sheet.BuildInput(suggested), suggested, then = std::move(ok)] {
    // A name of nothing but spaces is trimmed to empty and so counts as blank.
    const std::string typed(Utf8::Trim(input.Text()));
    then(SaveNameFilter::ForStore(typed.empty() ? suggested : typed));
  };
}

void SaveSheet::Confirm(UiRect& parent, Vec2 position, const Wording& wording, Action onYes, Action onNo) {
  SaveSheet& sheet = Make(parent, position);
  sheet.yes = std::move(onYes);
  sheet.no = std::move(onNo);
  sheet.Build(wording, Red);
}

void SaveSheet::Delete(UiRect& parent, Vec2 position, int slot, const SaveSystem::Header& header,
                       const std::string& detail, Action deleted) {
  // The player sees slots counted from 1, so slot 0 is worded as 1.
  const Wording wording{Loc::T("save.delete_title"),
                        Loc::F("save.delete_body", slot + 1, header.Title(slot) + ", " + detail),
                        Loc::T("save.delete_yes"), Loc::T("common.no_keep")};
  Confirm(parent, position, wording, [slot, then = std::move(deleted)] {
    SaveSystem::Delete(slot);
    if (then) then();
  });
}

void SaveSheet::DeleteMark(UiRect& row, Action click) {
  Image& mark = UiKit::At(Piece(row, "close", {56, 52}), Anchor::Right, {-24, 0});
  UiKit::Clickable(mark, UiSound::Clacking(std::move(click)), 1.12f);
}

SaveSheet& SaveSheet::Make(UiRect& parent, Vec2 position) {
  // Destroyed directly, not through CloseThen, so neither of its answers runs and closedFrame
  // keeps its value.
  if (current) current->Owner().Destroy();
  Image& backdrop = UiKit::Cover(parent, "SaveSheet", Backdrop);
  SaveSheet& sheet = backdrop.Owner().Add<SaveSheet>();
  UiKit::OnClick(backdrop, [&sheet] { sheet.Cancel(); });
  current = sheet;

  Image& paper = Lift(UiKit::At(Piece(backdrop, "paper_plain", PaperSize), Anchor::Center, position), 16);
  // Without a button of its own, the paper would hand its clicks up to the backdrop.
  UiKit::OnClick(paper, {});
  sheet.page = paper.Box();
  return sheet;
}

void SaveSheet::OnUpdate() {
  if (Input::Pressed(Key::Escape)) {
    Cancel();
  } else if (Input::Pressed(Key::Enter) || Input::Pressed(Key::KeypadEnter)) {
    Submit();
  }
}

void SaveSheet::Build(const Wording& wording, Color headColour) {
  page->SetTilt(-1.6f);
  Tape(*page, SheetTape, Anchor::Top, {-30, -6}, 4);
  TopLeft(Fit(Marker(*page, wording.head, 56, headColour, TextAlign::TopLeft), 36), 64, 54, 450, 72);
  TopLeft(Piece(*page, "underline", {}), 60, 120, 380, 34);
  // The body may hold a name that the player typed, which must not be read as rich text.
  TopLeft(Verbatim(Explanation(*page, wording.body)), 68, 158, 430, 110);
  Answer(wording.yesLabel, Red, 60, [this] { Submit(); });
  Answer(wording.noLabel, Ink, 300, [this] { Cancel(); });
  UiPop::Play(*page, 0.05f);
}

void SaveSheet::Answer(const std::string& label, Color colour, float x, Action click) {
  Image& area = TopLeft(UiKit::HitArea(*page, label), x, 320, 216, 70);
  UiStyle::Fill(Fit(Marker(area, label, 42, colour), 24));
  UiKit::Clickable(area, UiSound::Clacking(std::move(click)), 1.06f);
}

TextField& SaveSheet::BuildInput(const std::string& suggested) {
  Image& strip = TopLeft(Piece(*page, "row_b", {}, true), 55, 200, 450, 92);
  UiRect& viewport = UiStyle::Fill(UiKit::Box(strip, "Viewport"), 30, 8, 30, 8);
  viewport.clips = true;

  TextField& input = strip.Owner().Add<TextField>(UiStyle::Fill(Marker(viewport, "", 38, Ink)));
  input.characterLimit = NameLength;
  input.caretColor = Red;
  input.caretWidth = 3;
  input.selectionColor = Highlighter;
  // Goes through the same filter as the finished name, so the field doesn't start with text that
  // storing would alter.
  input.SetText(SaveNameFilter::ForStore(suggested));
  SaveNameFilter::BindLive(input);
  input.Focus();
  return input;
}

void SaveSheet::CloseThen(const Action& action) {
  // Lets a sheet be answered only once, and ignores an answer to one that has been replaced.
  if (current.Get() != this) return;
  closedFrame = Time::Frame();
  Owner().Destroy();
  // Runs last, so that a sheet it opens isn't the one destroyed above. The action is a member of
  // the closed sheet and relies on that memory lasting until the frame ends.
  if (action) action();
}
