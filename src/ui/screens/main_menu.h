#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/save/save_format.h"
#include "platform/scene/component.h"

class CanvasGroup;
class Label;
class UiRect;

/// The pause menu with its save slots, and the hub of the game scene: it begins the run that the scene was loaded for,
/// and decides when the HUD shows.
class MainMenu final : public Component {
 public:
  static inline Ref<MainMenu> I;

  /// Time stands still. This holds also while the options lie on top of the menu.
  static bool Open() { return I && I->open; }

  void Show(bool on);
  void OpenFromTouch();

  /// Last of all, because it restores the run into a rig and a HUD that must have started.
  int ExecutionOrder() const override { return Order::Screens + 100; }

 private:
  enum class Page { Pause, Save };
  using Header = SaveSystem::Header;

  void OnCreate() override { I = this; }
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnFocus(bool focused) override;

  void Build();
  UiRect& Row(const std::string& label, const std::optional<std::string>& sub, std::function<void()> click);
  void SetPage(Page newPage);
  void DrawPausePage();
  void DrawSavePage();
  void AddSlotRow(int slot);

  bool MayOpen() const;
  void OpenPausePage();
  void AskToLeave();
  void PickSlot(int slot, const std::optional<Header>& header);
  /// Without a name the run keeps its own.
  Routine SaveTo(int slot, std::optional<std::string> name);

  Page page = Page::Pause;
  bool open = false;
  bool saving = false;
  /// As of the previous frame, so that the Esc that closes another screen does not open this one.
  bool otherWasOpen = false;

  Ref<UiRect> root;
  Ref<UiRect> sheet;
  Ref<Label> title;
  Ref<Label> subtitle;
  Ref<Label> hint;
  Ref<CanvasGroup> rows;
};
