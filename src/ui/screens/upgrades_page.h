#pragma once

#include <vector>

#include "platform/canvas/ui_rect.h"

class Image;

/// The menu's first page: a column of rows for each group of upgrades.
class UpgradesPage final : public Widget {
 public:
  void Refresh();

 private:
  class Row;

  void OnCreate() override;

  void AddColumn(std::size_t column);

  std::vector<Row*> rows;
  Image* vacuumHeadIcon = nullptr;
};
