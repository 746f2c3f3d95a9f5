#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "game/progress/progress.h"
#include "platform/scene/component.h"
#include "ui/kit/money_scrap.h"
#include "ui/screens/buy_button.h"
#include "ui/screens/upgrades_page.h"

class Image;
class ShopPage;

/// The clipboard on which money is spent. The world keeps running behind it.
class GameMenu final : public Component {
 public:
  static bool Open() { return root && root->Shown(); }

  int ExecutionOrder() const override { return Order::Screens; }

  // The layout, in reference pixels.
  static constexpr float SheetW = 1350;
  static constexpr float SheetH = 873;
  static constexpr float BoardW = 1460;
  static constexpr float BoardH = 990;
  static constexpr float ColX = 40;
  static constexpr float ColW = 622;
  static constexpr float RowH = 132;

  // The pages build with these.
  /// A price of that size on `offer`, where a click anywhere presses it. The caller places its box.
  static BuyButton MakeBuy(Image& offer, Vec2 size, std::function<void()> buy);
  /// The strip of an upgrade on `page`, left for its page to place. `made` counts the rows made before it.
  static UpgradesPage::Row& MakeRow(UiRect& page, const Progress::Upgrade& upgrade, std::size_t made);

 private:
  struct Tab {
    Image* face = nullptr;
    Image* icon = nullptr;
    Label* label = nullptr;
  };

  void OnStart() override;
  void OnUpdate() override;

  static void StyleTab(const Tab& tab, bool on);

  void Build();
  Tab MakeTab(std::string_view labelKey, std::string_view icon, float x, float width, bool shop);
  void Show(bool on);
  void SetTab(bool shop);
  void Refresh();

  /// Empty outside the game scene.
  static inline Ref<UiRect> root;

  UiRect* sheet = nullptr;
  UpgradesPage* upgradesPage = nullptr;
  ShopPage* shopPage = nullptr;
  Tab tabUpgrades;
  Tab tabShop;
  std::optional<MoneyScrap> money;
  int shownMoney = -1;
};
