#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/component.h"
#include "ui/kit/money_scrap.h"

class Image;
class ShopPage;
class UpgradesPage;

/// The clipboard on which money is spent. The world keeps running behind it.
class GameMenu final : public Component {
 public:
  static bool Open() { return root && root->Shown(); }

  int ExecutionOrder() const override { return Order::Screens; }

 private:
  struct Tab {
    void Style(bool on) const;

    Image* face = nullptr;
    Image* icon = nullptr;
    Label* label = nullptr;
  };

  void OnStart() override;
  void OnUpdate() override;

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
