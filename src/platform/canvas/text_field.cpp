/*
 * Edits a string of characters with a selection, and shows it through a label, a caret and a
 * highlight. Typed edits go through Apply, and those that alter the text end in ReplaceSelection,
 * which raises Changed; SetText does not raise it. Either way Select follows, which keeps the
 * selection within the text. What an input method is still composing is held apart from the
 * characters and appears only in the label. The marks are placed in the late update, once the
 * frame's edits are in.
 */
#include "platform/canvas/text_field.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/system/display.h"
#include "platform/text/utf8.h"

namespace {

constexpr double BlinkSeconds = 1.1;

int Low(TextField::Selection selection) { return std::min(selection.anchor, selection.focus); }

int High(TextField::Selection selection) { return std::max(selection.anchor, selection.focus); }

Image& AddMark(UiRect& parent, std::string name) {
  Image& mark = Image::Create(parent, std::move(name), Colors::Clear);
  mark.catchesPointer = false;
  return mark;
}

/// Lays a mark over a stretch of a label's line.
void Span(UiRect& mark, Label& label, float left, float right) {
  const Rect line = label.Layout().bounds;
  const UiRect& box = label;
  // Anchored at the point from which the label's own position counts, so that label coordinates
  // can simply be added to it.
  mark.anchorMin = mark.anchorMax = glm::mix(box.anchorMin, box.anchorMax, box.pivot);
  mark.pivot = Anchor::BottomLeft;
  mark.position = box.position + Vec2(left, line.min.y);
  mark.size = {right - left, line.Size().y};
}

}  // namespace

std::string TextField::Text() const { return Utf8::Encode(characters); }

void TextField::SetText(std::string_view newText) {
  characters = Acceptable(newText, 0);
  // Keeps the old selection as far as the new text reaches: a caret at 8 ends at 5 in a text of 5
  // characters.
  Select(selection);
}

void TextField::Select(Selection newSelection) {
  const int length = static_cast<int>(characters.size());
  selection = {std::clamp(newSelection.anchor, 0, length), std::clamp(newSelection.focus, 0, length)};
  // Starts the blinking afresh, so the caret is lit right after every move.
  blinkStart = Time::UnscaledNow();
  ShowText();
}

void TextField::Focus() {
  focused = true;
  TextEntry::Begin(Box().ScreenRect());
  Apply({.kind = TextEdit::Kind::SelectAll});
}

// An unfinished composition is dropped and does not become part of the text.
void TextField::Blur() {
  if (focused) TextEntry::End();
  focused = false;
  composition.clear();
}

void TextField::OnCreate() {
  label->richText = false;
  label->wraps = false;
  // On the midline, the text would hop with every tall or hanging letter typed.
  label->align = TextAlign::Left;
  UiRect& viewport = *label->Box().Parent();
  highlight = AddMark(viewport, "Selection");
  // The first sibling is drawn first, so the highlight lies beneath the letters.
  highlight->Owner().SetSiblingIndex(0);
  caret = AddMark(viewport, "Caret");
}

void TextField::OnUpdate() {
  if (!focused || !Usable()) return;
  for (const TextEdit& edit : Input::TextEdits()) {
    // Asked before each edit, because a handler of Changed may have disabled the field during the
    // one before.
    if (Running()) Apply(edit);
  }
}

void TextField::OnLateUpdate() {
  // Compose and Blur change the composition without a call to Select, so the label is written
  // again before the marks are measured on it.
  ShowText();
  ShowMarks();
}

void TextField::OnPress(Vec2 pointer) {
  // Also when it has the focus: the player may have put the on-screen keyboard away.
  Focus();
  // Focus has just selected everything. This narrows it to a caret, which is also the anchor for a
  // drag that follows.
  MoveCaret(PositionAt(pointer), false);
}

void TextField::OnDrag(Vec2 pointer) { MoveCaret(PositionAt(pointer), true); }

void TextField::Apply(const TextEdit& edit) {
  using enum TextEdit::Kind;
  const int length = static_cast<int>(characters.size());
  const bool selected = selection.anchor != selection.focus;
  // A plain arrow key then goes to an edge of the selection and not one step on: with 2 to 5
  // selected, Left goes to 2 and Right to 5.
  const bool collapses = selected && !edit.selecting;
  // While it composes, the input method has the editing keys.
  if (!composition.empty() && edit.kind != Insert && edit.kind != Compose) return;

  switch (edit.kind) {
    case Insert: composition.clear(); return ReplaceSelection(edit.text);
    case Compose:
      // Composed text takes the place of the selection at once. An empty one only clears the
      // composition.
      if (!edit.text.empty()) ReplaceSelection("");
      composition = Utf8::Decode(edit.text);
      return;
    case Backspace:
    case Delete:
      // With nothing selected, the neighbouring character is selected first, so one path removes
      // both. At the end of the text, Select clamps the step, the selection stays empty and
      // nothing is removed.
      if (!selected) MoveCaret(selection.focus + (edit.kind == Delete ? 1 : -1), true);
      return ReplaceSelection("");
    case Left: return MoveCaret(collapses ? Low(selection) : selection.focus - 1, edit.selecting);
    case Right: return MoveCaret(collapses ? High(selection) : selection.focus + 1, edit.selecting);
    case Home:
    case End: return MoveCaret(edit.kind == Home ? 0 : length, edit.selecting);
    case SelectAll: return Select({0, length});
    case Copy:
    case Cut:
      // With nothing selected, the clipboard keeps what it has.
      if (selected) TextEntry::SetClipboard(SelectedText());
      if (edit.kind == Cut) ReplaceSelection("");
      return;
    case Paste: return ReplaceSelection(TextEntry::Clipboard());
  }
}

// The target may lie outside the text, as when Left at 0 asks for -1, because Select clamps it.
void TextField::MoveCaret(int to, bool selecting) { Select({selecting ? selection.anchor : to, to}); }

// An empty `typed` deletes the selection. If nothing is accepted of a text that is not empty, the
// field stays as it is and Changed is not raised.
void TextField::ReplaceSelection(std::string_view typed) {
  const int begin = Low(selection);
  const int count = High(selection) - begin;
  // The selected characters are about to go and do not count: with a limit of 10, a full field
  // with 3 selected has room for 3.
  const std::u32string accepted = Acceptable(typed, characters.size() - count);
  // A refused character leaves the selected text alone.
  if (accepted.empty() && (count == 0 || !typed.empty())) return;
  characters.replace(begin, count, accepted);
  MoveCaret(begin + static_cast<int>(accepted.size()), false);
  // Raised last, so that a handler reads the new text with the caret already in place.
  Changed.Raise(Text());
}

std::u32string TextField::Acceptable(std::string_view typed, std::size_t besides) const {
  std::u32string accepted = Utf8::Decode(typed);
  std::erase_if(accepted, Utf8::IsControl);
  if (characterLimit == 0) return accepted;
  // Never below zero, since a negative count would turn into a huge length for `substr`.
  return accepted.substr(0, std::max(characterLimit - static_cast<int>(besides), 0));
}

std::string TextField::SelectedText() const {
  return Utf8::Encode(characters.substr(Low(selection), High(selection) - Low(selection)));
}

int TextField::PositionAt(Vec2 pointer) {
  const float x = label->Box().PointFromScreen(pointer).x;
  const std::vector<float>& carets = label->Layout().carets;
  // The index of the nearest caret is the position in the text. With carets at 0, 8 and 20, a
  // pointer at 15 is 5 away from the last, so the result is 2.
  return static_cast<int>(std::ranges::min_element(carets, {}, [&](float at) { return std::abs(at - x); }) -
                          carets.begin());
}

void TextField::ShowText() {
  // Inserted into a copy, so the characters themselves stay free of the composition.
  label->text = Utf8::Encode(std::u32string(characters).insert(selection.focus, composition));
}

void TextField::ShowMarks() {
  const std::vector<float>& carets = label->Layout().carets;
  const std::size_t composed = composition.size();
  // With the focus at 3 and two composed characters, the caret stands at the fifth position,
  // behind them.
  const float caretX = carets[selection.focus + composed];

  // The label moves no further than it must to show the caret, and leaves no gap at the right while it is scrolled.
  const Rect area = label->Box().Area();
  const float right = area.max.x - caretWidth;
  // Takes back the scroll of the last call; otherwise it would add up from frame to frame.
  const float unscrolled = label->Box().position.x + scroll;
  // Take an area from 0 to 100 and a caret 2 wide, so `right` is 98. With the caret at the end of
  // a text 150 wide, the scroll goes from 0 to 52. With the caret moved back to 30, the second
  // term wins and the scroll drops to 30.
  scroll = std::min({std::max(scroll, caretX - right), caretX - area.min.x, std::max(carets.back() - right, 0.0f)});
  label->Box().position.x = unscrolled - scroll;

  const bool lit = std::fmod(Time::UnscaledNow() - blinkStart, BlinkSeconds) < BlinkSeconds / 2;
  caret->color = focused && lit ? caretColor : Colors::Clear;
  highlight->color = focused ? selectionColor : Colors::Clear;
  // The marks come after the label has moved, because Span reads its position.
  Span(*caret, *label, caretX, caretX + caretWidth);
  // With a bare caret at 3 and two composed characters, this runs from 3 to 5 and so marks the
  // composition.
  Span(*highlight, *label, carets[Low(selection)], carets[High(selection) + composed]);
}
