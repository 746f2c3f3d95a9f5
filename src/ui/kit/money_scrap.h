#pragma once

#include "platform/canvas/label.h"

/// A coin and a sum, centred as one on a scrap of paper.
class MoneyScrap {
 public:
  struct Look {
    float height;
    /// The paper grows between these widths with its sum, and then the sum shrinks.
    float leastWidth;
    float greatestWidth;
    float lift;
    float coinSize;
    /// From the coin's left edge to the sum's.
    float sumIndent;
    float fontSize;
    /// Of the sum above the coin's middle.
    float sumRise;
  };

  /// The caller places `Paper`.
  MoneyScrap(UiRect& parent, const Look& scrapLook);

  UiRect& Paper() const { return paper; }
  void Show(int amount);

 private:
  Look look;
  UiRect& paper;
  UiRect& coin;
  Label& sum;
};
