#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/canvas/ui_rect.h"
#include "platform/core/color.h"

class TextField;

namespace SaveSystem {
struct Header;
}

/// The game's one modal dialogue: a taped sheet with two answers, over a backdrop that covers `parent`. A new sheet
/// replaces an open one unanswered. An answer's action runs once the sheet has closed, so it may open the next.
class SaveSheet final : public Widget {
 public:
  using Action = std::function<void()>;

  struct Wording {
    std::string head;
    /// Shown letter for letter.
    std::string body;
    std::string yesLabel;
    std::string noLabel;
  };

  static constexpr int NameLength = 20;

  static bool Open() { return static_cast<bool>(current); }
  /// When a sheet was last answered; -1 before the first.
  static std::int64_t ClosedFrame() { return closedFrame; }
  /// This frame's Esc is a sheet's, whether or not the sheet has seen it yet.
  static bool OwnsEscape();

  /// `position` is the paper's, from the parent's centre. A blank name gives way to the suggested one.
  static void Name(UiRect& parent, Vec2 position, int slot, const std::string& suggested,
                   std::function<void(std::string)> ok, Action cancel = {});
  static void Confirm(UiRect& parent, Vec2 position, const Wording& wording, Action onYes, Action onNo = {});
  /// On a yes, deletes the slot and then calls `deleted`.
  static void Delete(UiRect& parent, Vec2 position, int slot, const SaveSystem::Header& header,
                     const std::string& detail, Action deleted);
  /// A red cross at the right end of a slot's row.
  static void DeleteMark(UiRect& row, Action click);

  static void ResetStatics() { closedFrame = -1; }

  void Submit() { CloseThen(yes); }
  void Cancel() { CloseThen(no); }

  int ExecutionOrder() const override { return Order::Screens; }

 private:
  static SaveSheet& Make(UiRect& parent, Vec2 position);

  void OnUpdate() override;

  void Build(const Wording& wording, Color headColour);
  void Answer(const std::string& label, Color colour, float x, Action click);
  TextField& BuildInput(const std::string& suggested);
  void CloseThen(const Action& action);

  static inline Ref<SaveSheet> current;
  static inline std::int64_t closedFrame = -1;

  Ref<UiRect> page;
  Action yes;
  Action no;
};
