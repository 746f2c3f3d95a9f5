#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/image.h"
#include "platform/canvas/label.h"
#include "platform/canvas/pointer.h"
#include "platform/core/event.h"

struct TextEdit;

/// One line of editable text, which refuses control characters. It shows the text, without tags, in a label that it
/// scrolls within the label's parent. Positions count characters.
class TextField final : public Control {
 public:
  /// The caret is at `focus`; nothing is selected when the two are equal.
  struct Selection {
    int anchor = 0;
    int focus = 0;

    bool operator==(const Selection&) const = default;
  };

  explicit TextField(Label& shownIn) : label(shownIn) {}

  std::string Text() const;
  /// Keeps the selection as far as the new text reaches. Does not raise `Changed`.
  void SetText(std::string_view newText);

  Selection Selected() const { return selection; }
  /// Clamped to the text.
  void Select(Selection newSelection);
  /// Takes the keyboard, bringing up the on-screen one, and selects everything.
  void Focus();
  void Blur();

  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override { Blur(); }
  void OnPress(Vec2 pointer) override;
  void OnDrag(Vec2 pointer) override;

  /// Raised with the new text after each edit by the player.
  Event<const std::string&> Changed;
  /// 0 for no limit.
  int characterLimit = 0;
  Color caretColor = Colors::Black;
  float caretWidth = 2;
  Color selectionColor{0.6f, 0.8f, 1, 0.6f};

 private:
  void Apply(const TextEdit& edit);
  void MoveCaret(int to, bool selecting);
  void ReplaceSelection(std::string_view typed);
  std::u32string Acceptable(std::string_view typed, std::size_t besides) const;
  std::string SelectedText() const;
  int PositionAt(Vec2 pointer);
  void ShowText();
  void ShowMarks();

  Ref<Label> label;
  Ref<Image> highlight;
  Ref<Image> caret;
  std::u32string characters;
  /// The input method's unfinished text, shown at the caret.
  std::u32string composition;
  Selection selection;
  bool focused = false;
  double blinkStart = 0;
  /// How far the label is moved to the left.
  float scroll = 0;
};
