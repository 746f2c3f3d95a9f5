/*
 * Runs the options screen: a clipboard with four tabs over one body that is emptied and filled
 * again whenever the tab changes or its settings are reset. The namespace functions work on a
 * single shared State, which holds the built screen, the last tab, the caller's callback and the
 * frame of the last closing. ShowTab builds the screen if need be and shows it; Close hides it,
 * saves, and then runs the callback. The pages come from OptionsPages, and the language list is
 * closed along with whatever it was opened over.
 */
#include "ui/screens/options_menu.h"

#include <array>
#include <utility>

#include "game/services/loc.h"
#include "game/services/settings.h"
#include "game/services/sfx.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/system/preferences.h"
#include "platform/text/utf8.h"
#include "ui/kit/notebook.h"
#include "ui/kit/ui_pop.h"
#include "ui/kit/ui_sound.h"
#include "ui/screens/options_pages.h"

using namespace Notebook;

namespace OptionsMenu {

namespace {

constexpr int SortingOrder = 40;
constexpr Color Dim{0.02f, 0.02f, 0.03f, 0.6f};
const Vec2 BoardSize{1300, 900};
const Vec2 SheetSize{1200, 780};

// In the order of the Tab enum, since BuildTabs and SetTab turn a position into a Tab by a cast.
constexpr std::array TabKeys{"options.tab_game", "options.tab_audio", "options.tab_display", "options.tab_controls"};
/// Two tabs stand on each side of the clip.
constexpr float LeftTabsX = 40;
constexpr float RightTabsX = 760;

class Driver;

struct State {
  Ref<Driver> screen;
  Tab tab = Tab::Game;
  std::function<void()> onClose;
  std::int64_t closedFrame = -1;
};

State state;

/// The built screen, on its root element.
class Driver final : public Widget {
 public:
  int ExecutionOrder() const override { return Order::Screens; }

  void SetTab(Tab tab);
  void Pop() { UiPop::Play(*sheet, 0.03f); }

 private:
  struct TabButton {
    Image& face;
    Label& label;
  };

  void OnCreate() override;
  void OnUpdate() override;

  void BuildTabs();
  void BuildFooter();
  void FillBody();
  void ResetTab();

  Ref<UiRect> sheet;
  Ref<UiRect> body;
  Ref<Image> resetButton;
  std::vector<TabButton> tabs;
};

void Driver::OnCreate() {
  const Clipboard clipboard = Board(*this, BoardSize, {0, -20}, SheetSize, {0, -24});
  Clip(clipboard.board, 42);
  sheet = clipboard.sheet.Box();

  BuildTabs();
  Label& title = Marker(*sheet, Loc::T("options.title"), 58, Ink, TextAlign::TopRight);
  UiKit::At(title, Anchor::TopRight, {-60, -50}, {400, 70});
  body = UiStyle::Fill(UiKit::Box(*sheet, "Body"));
  BuildFooter();
}

// With the language list down, the first Esc closes only the list and a second one closes the
// options.
void Driver::OnUpdate() {
  if (!Input::Pressed(Key::Escape)) return;
  LanguageListOpen() ? CloseLanguageList() : Close();
}

void Driver::BuildTabs() {
  float x = LeftTabsX;
  for (const char* key : TabKeys) {
    const auto tab = static_cast<Tab>(tabs.size());
    const std::string text = Loc::T(key);
    // Sized by characters rather than bytes, so that letters of several bytes do not widen the
    // tab. Four characters give 4 * 20 + 52 = 132, so a tab at 40 puts the next one at 40 + 132 +
    // 12 = 184.
    const float width = static_cast<float>(Utf8::Length(text)) * 20 + 52;
    if (tab == Tab::Display) x = RightTabsX;

    Image& face = Lift(TopLeft(Piece(*sheet, "tab_on", {}), x, -40, width, 78), 3);
    const auto choose = [this, tab] {
      UiSound::Clack(0.4f, 1.5f);
      SetTab(tab);
    };
    UiKit::Clickable(face, choose, 1.04f);
    tabs.push_back({face, UiStyle::Fill(Marker(face, text, 28, Ink, TextAlign::Center))});
    x += width + 12;
  }
}

void Driver::BuildFooter() {
  UiKit::At(OvalButton(*sheet, Loc::T("common.back"), {}, Close), Anchor::BottomRight, {-60, 34});
  resetButton = OvalButton(*sheet, Loc::T("options.reset"), {.piece = "oval_grey"}, [this] { ResetTab(); });
  UiKit::At(*resetButton, Anchor::BottomRight, {-330, 38});
  UiKit::At(Hand(*sheet, Loc::T("options.saved_as_you_go"), 22, Pencil), Anchor::BottomLeft, {120, 62}, {520, 34});
}

void Driver::SetTab(Tab tab) {
  // The list hangs from the sheet and not from the body, so emptying the body would leave it
  // standing.
  CloseLanguageList();
  state.tab = tab;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    const bool chosen = static_cast<Tab>(i) == tab;
    Set(tabs[i].face, chosen ? "tab_on" : "tab_off");
    tabs[i].face.Box().position.y = chosen ? 46 : 38;
    tabs[i].label.color.a = chosen ? 1 : 0.55f;
  }
  // The controls page has nothing to reset. ResetTab relies on the button being hidden there, as
  // it treats any tab but Game and Audio as Display.
  resetButton->Show(tab != Tab::Controls);
  FillBody();
}

void Driver::FillBody() {
  body->Owner().DestroyChildren();
  switch (state.tab) {
    case Tab::Game: return OptionsPages::Game(*body);
    case Tab::Audio: return OptionsPages::Audio(*body);
    case Tab::Display: return OptionsPages::Display(*body, [this] { FillBody(); });
    case Tab::Controls: return OptionsPages::Controls(*body);
  }
}

void Driver::ResetTab() {
  Settings::Reset(state.tab == Tab::Game ? "game" : state.tab == Tab::Audio ? "audio" : "display");
  UiSound::Clack(0.5f, 1.2f);
  // The rows keep the values they were built with, so they are built again to show the reset ones.
  FillBody();
}

Driver& Build() {
  const UiKit::Screen screen = UiKit::DimmedScreen("OptionsCanvas", SortingOrder, "Options", Dim);
  screen.canvas.Owner().KeepAcrossScenes();
  return screen.root.Owner().Add<Driver>();
}

}  // namespace

bool Open() { return state.screen && state.screen->Box().Shown(); }
std::int64_t ClosedFrame() { return state.closedFrame; }
// Close hides the screen in the very frame of the key press, so Open() alone would be false for
// code that runs later in that frame. The frame number still claims the key.
bool OwnsEscape() { return Open() || state.closedFrame == Time::Frame(); }

void Show(std::function<void()> closed) { ShowTab(state.tab, std::move(closed)); }

// An earlier callback still waiting is dropped without being called. SetTab fills the body afresh,
// so the rows start from the current settings.
void ShowTab(Tab tab, std::function<void()> closed) {
  if (!state.screen) state.screen = Build();
  state.onClose = std::move(closed);
  state.screen->Show(true);
  state.screen->SetTab(tab);
  state.screen->Pop();
  Input::SetCursorLocked(false);
  Sfx::Play(SfxId::Whoosh, std::nullopt, 0.3f, 1.6f);
}

void ShowInPlaceOf(UiRect& element) {
  element.Show(false);
  // Kept as a Ref and checked on closing, since the element may be gone by then.
  Show([hidden = Ref<UiRect>(element)] {
    if (hidden) hidden->Show(true);
  });
}

void Close() {
  if (!Open()) return;
  CloseLanguageList();
  state.screen->Show(false);
  state.closedFrame = Time::Frame();
  Preferences::Save();
  // The callback is taken out of the state before it runs, so it runs once, and if it opens the
  // options again its new callback is not wiped.
  if (const std::function<void()> closed = std::exchange(state.onClose, nullptr)) closed();
}

void Forget() {
  // The Driver sits on the screen's root, so the parent is destroyed to take the whole screen
  // along. The last tab stays in the state, and the waiting callback is not run.
  if (state.screen) state.screen->Owner().Parent()->Destroy();
}

void ResetStatics() { state = {}; }

}  // namespace OptionsMenu
