/*
 * Runs the title: a logo, a paper sheet with one list on it, and a second sheet that asks before a
 * slot is overwritten. SetPage chooses the page, and Redraw fills the list with choices built anew
 * from the save headers, so it also brings the rows up to date after a deletion. A new game goes
 * from its slot row to AskName, by way of ShowConfirm if the slot has a header. AnimateUi moves
 * everything each frame on unscaled time.
 */
#include "ui/screens/title_screen.h"

#include "game/run/game_session.h"
#include "game/run/scene_fader.h"
#include "game/save/save_system.h"
#include "game/services/loc.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/system/application.h"
#include "player/ease.h"
#include "ui/kit/ui_pop.h"
#include "ui/screens/options_menu.h"
#include "ui/screens/save_sheet.h"
#include "ui/screens/slot_text.h"
#include "ui/screens/title_backdrop.h"

using namespace Notebook;

namespace {

constexpr int SortingOrder = 10;
/// The middle of the logo and the sheet, from the screen's left edge.
constexpr float PageX = 440;
constexpr float PageTop = 372;
constexpr float PageW = 660;
constexpr float StartH = 500;
constexpr float SlotsH = 600;
constexpr float ConfirmW = 560;
constexpr float ConfirmH = 520;
const Vec2 SaveSheetPosition{20, -40};
constexpr Color VersionInk{0.85f, 0.83f, 0.78f, 0.55f};

constexpr float SlideDistance = 860;
constexpr float SlideDelay = 0.15f;
constexpr float SlideSeconds = 0.7f;
constexpr float BackdropAlpha = 0.45f;

struct SlotSave {
  int slot;
  SaveSystem::Header header;
};

/// Of two saves from the same moment, the lower slot.
std::optional<SlotSave> MostRecentSlot() {
  std::optional<SlotSave> best;
  for (int slot = 0; slot < SaveSystem::Slots; ++slot) {
    const std::optional<SaveSystem::Header> header = SaveSystem::Peek(slot);
    // Continue is offered only for a save that LoadFrom would not refuse, so both test the same
    // two things.
    if (!header || !header->Playable() || GameSession::Unreadable(slot)) continue;
    if (!best || best->header.savedTicks < header->savedTicks) best = {slot, *header};
  }
  return best;
}

// Tests existence alone, not whether a save can be played. The load page thus stays open when
// MostRecentSlot finds nothing but refused saves, which show their reason there and can be
// deleted.
bool AnySave() {
  for (int slot = 0; slot < SaveSystem::Slots; ++slot) {
    if (SaveSystem::Exists(slot)) return true;
  }
  return false;
}

TitleList& AddList(UiRect& paper) { return UiKit::Box(paper, "List").Owner().Add<TitleList>(); }

}  // namespace

void TitleScreen::OnStart() {
  loadedAt = Time::UnscaledNow();
  Time::SetScale(1);
  Input::SetCursorLocked(false);
  TitleBackdrop::SetDressing();
  if (cam) cam->Add<TitleCameraSway>();
  // SetPage writes to the sheet, the heading and the list, so they must be built by then.
  BuildUi();
  // A save that could not be continued is shown among the others, with the reason.
  SetPage(GameSession::TakeUnreadable() ? Page::LoadSlots : Page::Start);
}

void TitleScreen::OnUpdate() {
  AnimateUi();
  // While the options menu or the save sheet claims Escape, the title leaves the key alone, so one
  // press does not close two layers.
  if (Input::Pressed(Key::Escape) && !OptionsMenu::OwnsEscape() && !SaveSheet::OwnsEscape()) StepBack();
}

void TitleScreen::BuildUi() {
  UiRect& root = UiStyle::Fill(UiKit::Box(UiKit::ScreenCanvas("TitleCanvas", SortingOrder), "Root"));
  canvasRoot = root;

  Image& vignette = UiKit::Cover(root, "Vignette", Colors::White);
  vignette.sprite = Sprite::From(TitleBackdrop::VignetteTexture());
  vignette.catchesPointer = false;

  // The options menu is shown in place of this node. The vignette and the version hang on the root
  // instead, outside what is replaced.
  front = UiStyle::Fill(UiKit::Box(root, "Front"));
  UiStyle::Place(Piece(*front, "title_logo", {}), Anchor::TopLeft, Anchor::Top, {PageX, -60}, {740, 280});
  BuildSheet();
  Label& version = Hand(root, "v" + std::string(Application::Version()), 22, VersionInk, TextAlign::BottomRight);
  UiKit::At(version, Anchor::BottomRight, {-40, 26}, {500, 36});
}

void TitleScreen::BuildSheet() {
  UiRect& paper = Lift(Piece(*front, "paper_plain", {}, true), 12);
  sheet = UiStyle::Place(paper, Anchor::TopLeft, Anchor::Top, {PageX, -PageTop}, {PageW, StartH});
  paper.SetTilt(1.4f);
  sheetGroup = paper.Owner().Add<CanvasGroup>();

  Tape(paper, SheetTape, Anchor::TopLeft, {70, -14}, 33);
  Tape(paper, SheetTape, Anchor::TopRight, {-70, -14}, -29);
  Tape(paper, SmallTape, Anchor::Bottom, {40, 6}, -4);
  title = TopLeft(Fit(Marker(paper, "", 84, Ink, TextAlign::TopLeft), 48), 92, 48, 520, 96);
  underline = TopLeft(Piece(paper, "underline", {}), 90, 132, 440, 40);
  list = AddList(paper);
}

void TitleScreen::SetPage(Page newPage) {
  page = newPage;
  // An open question belongs to a row of the page being left.
  HideConfirm();
  Redraw();
}

void TitleScreen::Redraw() {
  const bool slots = page != Page::Start;
  title->Show(slots);
  underline->Show(slots);
  title->text = Loc::T(page == Page::NewSlots ? "title.new_game" : "title.load_game");

  // The start page has no heading, so its list begins at 48 and gets 500 - 48 - 30 = 422 in
  // height. On the slot pages it begins at 172 and gets 600 - 172 - 30 = 398.
  const float listTop = slots ? 172 : 48;
  sheet->size.y = slots ? SlotsH : StartH;
  // Must come before Write, which takes the width of its rows from this box.
  TopLeft(*list, 0, listTop, PageW, sheet->size.y - listTop - 30);
  list->Write(slots ? SlotChoices() : StartChoices());
}

std::vector<TitleScreen::Choice> TitleScreen::StartChoices() {
  std::vector<Choice> choices;
  if (const std::optional<SlotSave> last = MostRecentSlot()) {
    // The click holds its own copy of the slot, because last is gone once this block ends.
    choices.push_back({.label = Loc::T("title.continue"),
                       .sub = last->header.Title(last->slot) + std::string(Loc::Dot) + SlotText::Short(last->header),
                       .click = [slot = last->slot] { GameSession::Continue(slot); }});
  }
  choices.push_back({.label = Loc::T("title.new_game"), .click = [this] { SetPage(Page::NewSlots); }});
  choices.push_back(
      {.label = Loc::T("title.load_game"), .click = [this] { SetPage(Page::LoadSlots); }, .enabled = AnySave()});
  choices.push_back({.label = Loc::T("options.title"), .click = [this] { OptionsMenu::ShowInPlaceOf(*front); }});
  return choices;
}

std::vector<TitleScreen::Choice> TitleScreen::SlotChoices() {
  std::vector<Choice> choices;
  for (int slot = 0; slot < SaveSystem::Slots; ++slot) {
    const std::optional<Header> header = SaveSystem::Peek(slot);
    choices.push_back(page == Page::NewSlots ? NewGameIn(slot, header) : LoadFrom(slot, header));
  }
  choices.push_back({.label = Loc::T("common.back_arrow"), .click = [this] { SetPage(Page::Start); }});
  return choices;
}

TitleScreen::Choice TitleScreen::NewGameIn(int slot, const std::optional<Header>& header) {
  // An empty slot goes straight to the name, while one with a header asks first. The click copies
  // the header, as the reference may not live until then.
  return {.label = SlotText::Heading(slot, header),
          .sub = header ? SlotText::Long(SlotText::Number(slot), *header) : Loc::T("title.start_here"),
          .click = [this, slot, header] { header ? ShowConfirm(slot, *header) : AskName(slot); }};
}

TitleScreen::Choice TitleScreen::LoadFrom(int slot, const std::optional<Header>& header) {
  const std::string label = SlotText::Heading(slot, header);
  // Nothing to load or delete here, so the row is disabled and carries no delete mark.
  if (!header) return {.label = label, .sub = Loc::T("title.nothing_yet"), .enabled = false};

  // Copies the save, since the mark is clicked long after this call. Redraw goes along as the
  // callback, to read the slots again.
  const auto askToDelete = [this, slot, save = *header] {
    SaveSheet::Delete(*canvasRoot, SaveSheetPosition, slot, save, SlotText::Short(save), [this] { Redraw(); });
  };
  // The version is tested first, so a save that fails both tests is shown as old. Either refusal
  // disables the row but leaves its delete mark.
  const char* const refusal = !header->Playable()             ? "title.old_version"
                              : GameSession::Unreadable(slot) ? "title.unreadable"
                                                              : nullptr;
  return {.label = label,
          .sub = refusal ? Loc::T(refusal) : SlotText::Long(SlotText::Number(slot), *header),
          .click = [slot] { GameSession::Continue(slot); },
          .enabled = !refusal,
          .erase = askToDelete};
}

void TitleScreen::ShowConfirm(int slot, const Header& header) {
  HideConfirm();
  // Keeps the rows of the main sheet from answering while the question is open; HideConfirm turns
  // them on again.
  sheetGroup->interactable = false;
  // Starts clear. AnimateUi raises the alpha by 3 a second up to 0.45, which takes 0.15 s.
  backdrop = UiKit::Cover(*canvasRoot, "ConfirmBackdrop", {0.01f, 0.01f, 0.02f, 0});
  // A click beside the paper counts as a no. It needs its own test for a fade, as only list rows
  // get one from TitleList.
  UiKit::OnClick(*backdrop, [this] {
    if (!SceneFader::Busy()) HideConfirm();
  });

  UiRect& paper = Lift(Piece(*canvasRoot, "paper_plain", {}, true), 16);
  confirmSheet = UiStyle::Place(paper, Anchor::Left, Anchor::Center, {980, -40}, {ConfirmW, ConfirmH});
  paper.SetTilt(-2.6f);
  Tape(paper, SheetTape, Anchor::Top, {-30, -6}, 4);
  TopLeft(Fit(Marker(paper, Loc::T("title.sure"), 64, Red, TextAlign::TopLeft), 40), 70, 62, 450, 80);
  TopLeft(Piece(paper, "underline", {}), 66, 138, 380, 34);
  // Slots count from 0 in the code and from 1 on the paper, so slot 0 reads as 1.
  TopLeft(Explanation(paper, Loc::F("title.overwrite_body", slot + 1, SlotText::Short(header))), 74, 182, 430, 120);

  // Deletes nothing yet: the old save stays until the callback in AskName runs.
  const auto startOver = [this, slot] {
    HideConfirm();
    AskName(slot);
  };
  confirmList = TopLeft(AddList(paper), 0, 320, ConfirmW, 180);
  confirmList->Write({{.label = Loc::T("title.start_over_yes"), .click = startOver, .colour = Red},
                      {.label = Loc::T("common.no_keep"), .click = [this] { HideConfirm(); }}});
  UiPop::Play(paper, 0.05f);
}

void TitleScreen::HideConfirm() {
  // SetPage and ShowConfirm also call this with no question open, hence the tests. The refs are
  // not reset, since AnimateUi and StepBack count on them testing false once their nodes are
  // destroyed.
  if (confirmSheet) confirmSheet->Owner().Destroy();
  if (backdrop) backdrop->Owner().Destroy();
  sheetGroup->interactable = true;
}

void TitleScreen::AskName(int slot) {
  SaveSheet::Name(*canvasRoot, SaveSheetPosition, slot, SlotText::DefaultName(slot), [slot](std::string name) {
    // Runs only when a name comes back, and clears the slot before the new game takes it. An empty
    // slot comes this way too, so there may be no save to delete.
    SaveSystem::Delete(slot);
    GameSession::NewGame(slot, GameSession::GeneratedWorld, std::move(name));
  });
}

void TitleScreen::AnimateUi() {
  const auto t = static_cast<float>(Time::UnscaledNow() - loadedAt);
  // For the first 0.15 s the sheet's middle stands at 440 - 860 = -420, which puts its right edge
  // at -90, out of sight. It arrives at 0.85 s, and from then on the clamp holds it at 440.
  sheet->position.x = PageX - SlideDistance * (1 - Ease::OutCubic(Clamp01((t - SlideDelay) / SlideSeconds)));
  // The first rows wait for the sheet to arrive.
  list->Animate(t < 1 ? 0.55f : 0);
  // Past this line the backdrop exists too, because the two are made and destroyed together.
  if (!confirmList) return;
  backdrop->color.a = MoveTowards(backdrop->color.a, BackdropAlpha, 3 * Time::UnscaledDelta());
  confirmList->Animate(0.12f);
}

void TitleScreen::StepBack() {
  // One layer for each press: first the question, then the slot page. On the bare start page
  // nothing happens.
  if (confirmSheet) {
    HideConfirm();
  } else if (page != Page::Start) {
    SetPage(Page::Start);
  }
}
