/*
 * Builds the HUD's canvas with its widgets, updates them from the rig in hand and passes messages
 * on to them. OnStart creates the parts, and the Show functions, SetInteract and OnUpdate use them
 * unchecked, so nothing may call these earlier. ToastsMuted is a shared switch: it is read here
 * for toasts and the prompt, and by CodeScrap for its line.
 */
#include "ui/hud/hud.h"

#include <fmt/core.h>

#include "game/progress/progress.h"
#include "game/progress/tutorial.h"
#include "game/services/loc.h"
#include "platform/system/application.h"
#include "player/fists/punch_rig.h"
#include "ui/hud/charge_dial.h"
#include "ui/hud/code_scrap.h"
#include "ui/hud/control_hints.h"
#include "ui/hud/interact_prompt.h"
#include "ui/hud/money_chip.h"
#include "ui/hud/toast.h"
#include "ui/hud/toolbar.h"
#include "ui/kit/notebook.h"
#include "ui/touch/android_touch_bridge.h"

namespace {

/// On a screen narrower than 16:9 it shrinks as a whole, or the toast would run under the corners' cards.
Canvas& CreateCanvas() {
  Canvas& canvas = Canvas::Create("HUD");
  canvas.scaling = Canvas::Scaling::Expand;
  return canvas;
}

/// A dot in a thin rim.
SpritePtr DiscSprite(int side, Color fill, Color rim) {
  constexpr float Core = 0.78f;
  // Pixels count from 0 to side - 1, so for 64 the middle is 31.5. The radius is then 31, which
  // leaves one pixel around the disc for its soft edge.
  const float centre = static_cast<float>(side - 1) / 2;
  const float radius = static_cast<float>(side) / 2 - 1;
  return Sprite::From(Texture::From(Bitmap::Paint({side, side}, [&](int x, int y) {
    const float distance = Length(Vec2(x, y) - centre);
    const Color color = Lerp(rim, fill, Core * radius - distance + 0.5f);
    // Adding 0.5 centres a ramp one pixel wide on the radius: at 31 the factor is 1 at a distance
    // of 30.5, a half at 31 and 0 at 31.5.
    return color.WithAlpha(color.a * Clamp01(radius - distance + 0.5f));
  })));
}

Image& AddCrosshair(UiRect& canvas) {
  Image& dot = UiKit::Disc(canvas, "Crosshair", Colors::White, 11);
  dot.sprite = DiscSprite(64, Colors::White, Colors::Black.WithAlpha(0.55f));
  return dot;
}

template <class Card>
Card& AddCard(UiRect& canvas) {
  // A card is a component on the canvas's node with an update of its own, so Hud::OnUpdate leaves
  // it out.
  Card& card = canvas.Owner().Add<Card>();
  card.Build(canvas);
  return card;
}

std::string PurchaseAdvice(const Progress::ShopItem& item) {
  switch (item.id) {
    case ShopItemId::Dynamite: return Loc::F("toast.bought_dynamite", Notebook::LMB);
    case ShopItemId::C4: return Loc::F("toast.bought_c4", Notebook::LMB);
  }
  // An item without a case above is advertised by its own description.
  return Loc::Upper(item.Desc());
}

}  // namespace

/// From the lowest to the topmost.
struct Hud::Parts {
  // Stays first: members are initialised in the order of their declaration, and the others are
  // built on this canvas. Moving one also changes what it covers.
  UiRect& canvas = CreateCanvas();
  MoneyChip money{canvas};
  Toolbar toolbar{canvas};
  ControlHints hints{canvas};
  Toast toast{canvas};
  InteractPrompt prompt{canvas};
  Tutorial& tutorial = AddCard<Tutorial>(canvas);
  CodeScrap& codeScrap = AddCard<CodeScrap>(canvas);
  Image& crosshair = AddCrosshair(canvas);
  ChargeDial dial{canvas};
};

Hud::Hud(PunchRig& toolRig) : rig(toolRig) {}

// Defined here because the unique_ptr can delete Parts only where that type is complete.
Hud::~Hud() = default;

Node* Hud::Canvas() { return I ? &I->parts->canvas.Owner() : nullptr; }

Vec2 Hud::GaugePosition() { return {AndroidTouchBridge::Active() ? -485 : -34, 30}; }

const SpritePtr& Hud::RoundedSprite() { return UiKit::RoundedSprite(); }

// The pause menu sets the canvas at the end of each frame, before it is drawn.
bool Hud::ToastInSight() const {
  // The leading :: is needed, as within Hud the plain name means the static method.
  return !ToastsMuted && parts && parts->canvas.Owner().Get<::Canvas>()->Enabled() && Application::Focused();
}

void Hud::ShowToast(const std::string& title, const std::string& sub) {
  if (!ToastsMuted) parts->toast.Show({title, sub});
}

// Passes even while toasts are muted. ToastInSight is false then, so Toast keeps the notice hidden
// at age 0 and plays it once it can be read.
void Hud::ShowNotice(const std::string& title, const std::string& sub) { parts->toast.ShowNotice({title, sub}); }

void Hud::ShowMoneyToast(const std::string& what, int amount) {
  ShowToast(fmt::format("<b><color=#C97A00>+${}</color></b>", Loc::N(amount)), what);
}

void Hud::SetInteract(const std::optional<std::string>& verb, const std::optional<std::string>& verb2) {
  verb && !ToastsMuted ? parts->prompt.Show(*verb, verb2) : parts->prompt.Hide();
}

void Hud::OnStart() {
  parts = std::make_unique<Parts>();
  I = this;
  Progress::Purchased.Subscribe(*this, [this](ShopItemId id) {
    const Progress::ShopItem& item = Progress::Get(id);
    ShowToast(Loc::F("toast.bought_title", item.Name()), PurchaseAdvice(item));
  });
  Progress::Apply();
}

void Hud::OnUpdate() {
  parts->toolbar.Update(*rig);
  parts->hints.Update(*rig);
  parts->dial.Update(*rig);
  parts->money.Update();
  parts->toast.Update(ToastInSight());
}
