#pragma once

#include <vector>

#include "platform/canvas/ui_rect.h"

/// The menu's second page: a card for each supply.
class ShopPage final : public Widget {
 public:
  void Refresh();

 private:
  class Card;

  void OnCreate() override;

  std::vector<Card*> cards;
};
