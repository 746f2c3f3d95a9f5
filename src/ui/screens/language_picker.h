#pragma once

#include "platform/canvas/ui_rect.h"

/// The name of the current language, which drops down a list of all of them. The list closes when the picker is hidden
/// or destroyed.
class LanguagePicker final : public Widget {
 public:
  /// On a row of the options. The list is laid on `sheet`, above all else there.
  static void AddTo(UiRect& row, UiRect& sheet);

  bool ListOpen() const { return static_cast<bool>(list); }
  void CloseList();

 private:
  void OnDisable() override { CloseList(); }

  void OpenList(UiRect& sheet);

  Ref<UiRect> list;
};
