#pragma once

#include <optional>
#include <vector>

#include "game/save/save_format.h"
#include "ui/screens/title_list.h"

/// The first screen, and the only place where a run is started or continued.
class TitleScreen final : public Component {
 public:
  int ExecutionOrder() const override { return Order::Screens; }

  /// The scene's camera. Without it the view is neither posed nor swayed.
  Ref<Node> cam;

 private:
  enum class Page { Start, NewSlots, LoadSlots };
  using Choice = TitleList::Choice;
  using Header = SaveSystem::Header;

  void OnStart() override;
  void OnUpdate() override;

  void BuildUi();
  void BuildSheet();
  void SetPage(Page newPage);
  void Redraw();
  std::vector<Choice> StartChoices();
  std::vector<Choice> SlotChoices();
  Choice NewGameIn(int slot, const std::optional<Header>& header);
  Choice LoadFrom(int slot, const std::optional<Header>& header);

  void ShowConfirm(int slot, const Header& header);
  void HideConfirm();
  void AskName(int slot);

  void AnimateUi();
  void StepBack();

  Page page = Page::Start;
  /// Unscaled, from the frame in which the scene loaded: the game clock falls behind while frames are slow.
  double loadedAt = 0;
  Ref<UiRect> canvasRoot;
  /// The logo and the sheet.
  Ref<UiRect> front;
  Ref<UiRect> sheet;
  Ref<CanvasGroup> sheetGroup;
  Ref<Label> title;
  Ref<Image> underline;
  Ref<TitleList> list;
  /// These three exist only while the player is asked whether to overwrite a slot.
  Ref<Image> backdrop;
  Ref<UiRect> confirmSheet;
  Ref<TitleList> confirmList;
};
