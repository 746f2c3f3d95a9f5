#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/kit/notebook.h"

/// A column of handwritten choices on the title, as wide as its element. They fade in one after another, and the one
/// under the pointer is ringed.
class TitleList final : public Widget {
 public:
  struct Choice {
    /// Both lines are shown letter for letter.
    std::string label;
    std::optional<std::string> sub = {};
    std::function<void()> click = {};
    bool enabled = true;
    Color colour = Notebook::Ink;
    /// When set, the row carries a delete mark, which works on a disabled row too.
    std::function<void()> erase = {};
  };

  /// Replaces the rows.
  void Write(const std::vector<Choice>& choices);
  /// `delay` holds back the fade of all the rows.
  void Animate(float delay);

 private:
  struct Entry {
    Image& ring;
    Image& arrow;
    Label& label;
    Label* sub;
    bool enabled;
    float hover = 0;

    void Pose(float appear) const;
  };

  void OnDisable() override { hovered.reset(); }

  void Add(const Choice& choice, UiRect& row);
  void WatchPointer(Node& row, std::size_t index);

  std::vector<Entry> entries;
  std::optional<std::size_t> hovered;
  /// When the rows were written, in unscaled time.
  double shown = 0;
};
