#pragma once

#include <optional>
#include <vector>

#include "game/progress/progress.h"
#include "platform/canvas/ui_rect.h"
#include "ui/screens/buy_button.h"

class CanvasGroup;
class Image;
class Label;

/// The menu's first page: a column of rows for each group of upgrades.
class UpgradesPage final : public Widget {
 public:
  /// On the strip of one upgrade: its picture, name, level and price.
  class Row final : public Widget {
   public:
    /// `made` counts the rows made before it, which turn their pictures in turn.
    Row(const Progress::Upgrade& offered, std::size_t made) : upgrade(offered), madeBefore(made) {}

    void Refresh();

   private:
    void OnCreate() override;

    void AddPhoto();
    void AddBoxes();
    void Buy();

    const Progress::Upgrade& upgrade;
    std::size_t madeBefore;
    CanvasGroup* group = nullptr;
    std::vector<Image*> boxes;
    Label* levelLine = nullptr;
    std::optional<BuyButton> buy;
  };

  void Refresh();

 private:
  void OnCreate() override;

  void AddColumn(std::size_t column);

  std::vector<Row*> rows;
  Image* vacuumHeadIcon = nullptr;
};
