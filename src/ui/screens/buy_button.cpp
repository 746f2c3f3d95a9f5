/*
 * Dresses a buy button for its state from a table of sprites, inks and margins, and plays the
 * feedback of a purchase. `SetPrice` compares the price with the wallet and hands over to `Set`,
 * which changes the picture, text, coin and clickability together so that they cannot disagree.
 */
#include "ui/screens/buy_button.h"

#include <array>

#include "game/progress/wallet.h"
#include "game/services/sfx.h"
#include "ui/kit/notebook.h"
#include "ui/kit/ui_pop.h"

using namespace Notebook;

namespace {

struct Face {
  std::string_view sprite;
  /// A ring with a coin, which stretches; or else a picture.
  bool priced;
  Color ink;
  Margins margins;
};

constexpr Margins BesideCoin{78, 0, 22, 2};
constexpr Margins WithinStamp{22, 10, 22, 12};

/// By state.
constexpr std::array<Face, 4> Faces{{
    {"oval_red", true, Red, BesideCoin},
    {"oval_grey", true, Pencil, BesideCoin},
    {"stamp_blank", false, Red, WithinStamp},
    {"lock", false, Pencil, BesideCoin},
}};

}  // namespace

void BuyButton::Set(State state, std::string text) {
  // The table is indexed by the enum's value, so its rows must stay in the order Afford,
  // Expensive, Max, Locked.
  const Face& face = Faces[static_cast<std::size_t>(state)];
  Notebook::Set(ring, face.sprite);
  // The rings may stretch to the button's size; the stamp and the padlock keep their proportions.
  ring.keepsAspect = !face.priced;
  label.text = std::move(text);
  label.color = face.ink;
  UiStyle::Fill(label, face.margins.left, face.margins.bottom, face.margins.right, face.margins.top);
  coin.Show(face.priced);
  coin.color.a = state == State::Afford ? 1 : 0.45f;
  button.interactable = state == State::Afford;
}

void BuyButton::SetPrice(int price) {
  // A price equal to the money held can still be paid.
  Set(Wallet::Money() < price ? State::Expensive : State::Afford, Wallet::Short(price));
}

void BuyButton::Celebrate(float volume, float pitch, float offerPop) const {
  Sfx::Play(SfxId::Coin, std::nullopt, volume, pitch);
  // The ring's parent is the offer that it was made on, so the whole offer pops along with the
  // ring.
  UiPop::Play(*Box().Parent(), offerPop);
  UiPop::Play(ring, 0.12f);
}
