#pragma once

#include <string>

#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/label.h"

/// The price of an upgrade or a supply in a drawn ring, or the stamp or padlock that says why there is none.
class BuyButton {
 public:
  enum class State { Afford, Expensive, Max, Locked };

  /// Made by `GameMenu::MakeBuy`.
  BuyButton(Image& face, Image& coinPiece, Label& priceLabel, Button& press)
      : ring(face), coin(coinPiece), label(priceLabel), button(press) {}

  UiRect& Box() const { return ring; }
  void Set(State state, std::string text = {});
  /// `Afford` or `Expensive`, by what is in the wallet.
  void SetPrice(int price);
  /// The sound and the pops of a purchase.
  void Celebrate(float volume, float pitch, float offerPop) const;

 private:
  Image& ring;
  Image& coin;
  Label& label;
  Button& button;
};
