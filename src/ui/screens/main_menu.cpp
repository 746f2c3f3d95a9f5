/*
 * Runs the pause menu over the game scene and saves the run from it. Esc, a touch or the loss of
 * focus opens the pause page, and showing the menu stops the game's time. Both pages share one
 * board: `SetPage` throws the rows away and draws the new page's rows, titles and hint. A click on
 * a slot leads through `PickSlot`, which may ask for a name or a confirmation, to the routine
 * `SaveTo`, which writes the file and returns to the pause page. After each frame's updates the
 * menu also decides whether the HUD is drawn.
 */
#include "ui/screens/main_menu.h"

#include <array>

#include "game/run/game_session.h"
#include "game/run/scene_fader.h"
#include "game/save/save_system.h"
#include "game/services/loc.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/routine.h"
#include "player/player_controller.h"
#include "ui/hud/hud.h"
#include "ui/kit/notebook.h"
#include "ui/kit/ui_hover.h"
#include "ui/kit/ui_pop.h"
#include "ui/kit/ui_sound.h"
#include "ui/screens/ending_screen.h"
#include "ui/screens/game_menu.h"
#include "ui/screens/map_screen.h"
#include "ui/screens/note_reader.h"
#include "ui/screens/options_menu.h"
#include "ui/screens/safe_dial.h"
#include "ui/screens/save_sheet.h"
#include "ui/screens/slot_text.h"
#include "ui/touch/android_touch_bridge.h"

using namespace Notebook;

namespace {

constexpr int SortingOrder = 30;
constexpr Color Dim{0.02f, 0.02f, 0.03f, 0.72f};
const Vec2 BoardSize{980, 1000};
const Vec2 SheetSize{880, 880};
constexpr float RowW = 700;
constexpr float RowH = 100;
constexpr float RowStep = 112;
constexpr std::array Strips{"row_a", "row_b", "row_c"};

constexpr float SaveFillTime = 1;
constexpr float SaveFillInset = 16;
constexpr Color SaveFillColor{0.95f, 0.78f, 0.2f, 0.6f};

/// The screens that Esc closes, and that the menu does not open over. The ending summary is not one: its canvas lies
/// above the menu's.
bool OtherOpen() { return GameMenu::Open() || SafeDial::Open() || NoteReader::Open() || MapScreen::Open(); }

/// The dial leaves it in sight: the code is written on it.
bool HudCovered() {
  return MainMenu::Open() || GameMenu::Open() || NoteReader::Open() || EndingScreen::Open() || MapScreen::Open() ||
         OptionsMenu::Open() || SceneFader::Busy();
}

// Empty if the run has no valid slot. A slot without a header goes by its number. The time played
// is the running session's, not the one in the file.
std::string RunSummary() {
  const int slot = GameSession::Slot();
  if (slot < 0 || slot >= SaveSystem::Slots) return "";
  const std::optional<SaveSystem::Header> header = SaveSystem::Peek(slot);
  return (header ? header->Title(slot) : SlotText::Number(slot)) + "  ·  " + SlotText::Played(GameSession::PlayTime);
}

std::string SaveNameOr(const std::string& fallback) {
  return GameSession::SaveName().empty() ? fallback : GameSession::SaveName();
}

/// The run moves to the slot only if its file was written.
bool MoveRunTo(int slot, std::optional<std::string> name) {
  // The former name is copied before `UseSlot` replaces it, so that a failed save can put both
  // slot and name back.
  const int formerSlot = GameSession::Slot();
  std::string formerName = GameSession::SaveName();
  GameSession::UseSlot(slot, std::move(name));
  if (SaveSystem::Save(slot, true, true)) return true;
  GameSession::UseSlot(formerSlot, std::move(formerName));
  return false;
}

/// Draws a highlighter across the row, beneath its texts.
Routine FillRow(Ref<UiRect> row) {
  Image& fill = Image::Create(*row, "SaveFill", SaveFillColor);
  fill.catchesPointer = false;
  fill.Owner().SetSiblingIndex(0);
  // Unscaled, because the open menu has set the time scale to 0 and the bar would never grow.
  // Halfway, at t = 0.5, it is 0.5 * (700 - 32) = 334 wide.
  for (float t = 0; t < 1; t += Time::UnscaledDelta() / SaveFillTime) {
    TopLeft(fill, SaveFillInset, SaveFillInset, t * (RowW - 2 * SaveFillInset), RowH - 2 * SaveFillInset);
    co_await NextFrame();
  }
}

/// The fader is still busy with the change that led here, and would drop the request.
Routine ReturnToTitle() {
  while (SceneFader::Busy()) co_await NextFrame();
  SceneFader::Load(SceneFader::MenuScene);
}

}  // namespace

// Needs `Build` to have run. Closing sets the time scale to 1, whatever it was before.
void MainMenu::Show(bool on) {
  open = on;
  root->Show(on);
  Time::SetScale(on ? 0 : 1);
  PlayerController::RelockCursor();
  if (on) UiPop::Play(*sheet, 0.02f);
}

void MainMenu::OpenFromTouch() {
  if (AndroidTouchBridge::Gameplay() && MayOpen()) OpenPausePage();
}

void MainMenu::OnStart() {
  Build();
  Show(false);
  // A false result means that there is no run to play here, so the scene goes back to the title.
  if (!GameSession::OnSceneStart()) Run(ReturnToTitle());
}

void MainMenu::OnUpdate() {
  if (!Input::Pressed(Key::Escape)) return;
  // While the options, a save sheet or the fader are in charge, Esc is not the menu's. During a
  // save it must not redraw the page, since `SaveTo` is still filling one of its rows.
  if (OptionsMenu::OwnsEscape() || SaveSheet::OwnsEscape() || SceneFader::Busy() || saving) return;
  if (!open) {
    if (MayOpen() && !otherWasOpen) OpenPausePage();
  } else if (page == Page::Save) {
    SetPage(Page::Pause);
  } else {
    Show(false);
  }
}

void MainMenu::OnLateUpdate() {
  // Taken after this frame's updates, so the next `OnUpdate` compares with the state before its
  // own key press.
  otherWasOpen = OtherOpen();
  if (Node* hud = Hud::Canvas()) hud->Get<Canvas>()->SetEnabled(!HudCovered());
}

void MainMenu::OnFocus(bool focused) {
  // `MayOpen` does not ask about the ending summary, so it is ruled out here: the menu would open
  // unseen beneath it.
  if (!focused && MayOpen() && !EndingScreen::Open()) OpenPausePage();
}

void MainMenu::Build() {
  root = UiKit::DimmedScreen("MainMenuCanvas", SortingOrder, "Menu", Dim).root;
  const Clipboard clipboard = Board(*root, BoardSize, {0, -10}, SheetSize, {0, -24});
  Clip(clipboard.board, 42);

  UiRect& paper = clipboard.sheet;
  sheet = paper;
  // The texts start empty; each page fills them in when it is drawn.
  title = UiKit::At(Marker(paper, "", 76, Ink, TextAlign::Center), Anchor::Top, {0, -78}, {820, 96});
  UiKit::At(Piece(paper, "underline", {520, 36}), Anchor::Top, {0, -170});
  subtitle = UiKit::At(Verbatim(Hand(paper, "", 26, Pencil, TextAlign::Center)), Anchor::Top, {0, -212}, {800, 40});
  rows = UiKit::At(UiKit::Box(paper, "Rows"), Anchor::Top, {0, -268}, {RowW, 560}).Owner().Add<CanvasGroup>();
  hint = UiKit::At(Hand(paper, "", 22, Pencil, TextAlign::Center), Anchor::Bottom, {0, 30}, {800, 36});
}

UiRect& MainMenu::Row(const std::string& label, const std::optional<std::string>& sub, std::function<void()> click) {
  // A row finds its place from the rows already there. The fourth has index 3: it lies at 3 * 112
  // = 336, uses "row_a" again and tilts by 0.5.
  const std::size_t index = rows->Owner().Children().size();
  Image& strip = Lift(Piece(*rows, Strips[index % Strips.size()], {}), 3);
  TopLeft(strip, 0, RowStep * static_cast<float>(index), RowW, RowH).SetTilt(index % 2 == 0 ? -0.6f : 0.5f);

  // A label on its own is centred, as 22 + 56 / 2 is half of the row's 100. With a second line it
  // moves up to 6.
  TopLeft(Verbatim(Fit(Marker(strip, label, 40, Ink), 26)), 46, sub ? 6 : 22, 610, 56);
  if (sub) TopLeft(Fit(Hand(strip, *sub, 22, Pencil), 15), 48, 58, 604, 32);
  UiKit::OnClick(strip, UiSound::Clacking(std::move(click)));
  UiHover::On(strip, 1.02f, &strip);
  return strip;
}

void MainMenu::SetPage(Page newPage) {
  page = newPage;
  // The old rows must be gone first, because `Row` counts the children to place a new one.
  rows->Owner().DestroyChildren();
  page == Page::Pause ? DrawPausePage() : DrawSavePage();
}

void MainMenu::DrawPausePage() {
  title->text = Loc::T("pause.title");
  subtitle->text = RunSummary();
  // Clears what the save page or an earlier save left there. `SaveTo` therefore sets its result
  // only after this page is drawn.
  hint->text.clear();
  Row(Loc::T("pause.resume"), std::nullopt, [this] { Show(false); });
  Row(Loc::T("pause.save_game"), Loc::T("pause.save_game_sub"), [this] { SetPage(Page::Save); });
  Row(Loc::T("options.title"), Loc::T("pause.options_sub"), [this] { OptionsMenu::ShowInPlaceOf(*root); });
  Row(Loc::T("pause.main_menu"), Loc::T("pause.main_menu_sub"), [this] { AskToLeave(); });
}

void MainMenu::DrawSavePage() {
  title->text = Loc::T("pause.save_game");
  subtitle->text = Loc::T("save.which_slot");
  hint->text = Loc::F("common.hint_back", Loc::T("key.esc"));
  // The slots must come before any other row: `SaveTo` finds a slot's row by using the slot as an
  // index into the children.
  for (int slot = 0; slot < SaveSystem::Slots; ++slot) AddSlotRow(slot);
  Row(Loc::T("common.back_arrow"), std::nullopt, [this] { SetPage(Page::Pause); });
}

void MainMenu::AddSlotRow(int slot) {
  const std::optional<Header> header = SaveSystem::Peek(slot);
  const bool current = slot == GameSession::Slot();
  const std::string lead = current ? Loc::T("save.this_game") : SlotText::Number(slot);
  // The click keeps its own copy of the header, as it was when the page was drawn.
  UiRect& row = Row(SlotText::Heading(slot, header), header ? SlotText::Long(lead, *header) : Loc::T("save.new_save"),
                    [this, slot, header] { PickSlot(slot, header); });
  // An empty slot has nothing to delete, and the slot of the running game cannot be deleted from
  // here.
  if (!header || current) return;
  // Long lines must stop short of the mark.
  for (Label* line : row.Owner().AllBelow<Label>()) line->Box().size.x -= 44;
  SaveSheet::DeleteMark(row, [this, slot, save = *header] {
    SaveSheet::Delete(*root, {}, slot, save, SlotText::Played(save.playTime), [this] { SetPage(Page::Save); });
  });
}

bool MainMenu::MayOpen() const {
  // `root` is empty until `Build`, and a touch or a change of focus may come earlier than that.
  return root && !open && GameSession::Playing() && !OtherOpen() && !OptionsMenu::Open() && !SceneFader::Busy();
}

void MainMenu::OpenPausePage() {
  SetPage(Page::Pause);
  Show(true);
}

void MainMenu::AskToLeave() {
  const SaveSheet::Wording wording{Loc::T("pause.leave_title"), Loc::T("pause.leave_body"), Loc::T("pause.leave_yes"),
                                   Loc::T("common.no_stay")};
  SaveSheet::Confirm(*root, {}, wording, GameSession::LeaveToMenu);
}

// An empty slot asks for a name, the run's own slot is saved at once under its present name, and
// any other slot asks before it is overwritten. Slots count from 0 but are shown from 1.
void MainMenu::PickSlot(int slot, const std::optional<Header>& header) {
  if (!header) {
    SaveSheet::Name(*root, {}, slot, SaveNameOr(SlotText::DefaultName(slot)),
                    [this, slot](std::string name) { Run(SaveTo(slot, std::move(name))); });
  } else if (slot == GameSession::Slot()) {
    Run(SaveTo(slot, std::nullopt));
  } else {
    const std::string replaced = header->Title(slot) + ", " + SlotText::Played(header->playTime);
    const SaveSheet::Wording wording{Loc::T("save.overwrite_title"), Loc::F("save.overwrite_body", slot + 1, replaced),
                                     Loc::T("save.overwrite_yes"), Loc::T("common.no_keep")};
    // The run keeps its own name in the new slot. Only a nameless run takes over the name of the
    // save it replaces.
    SaveSheet::Confirm(*root, {}, wording, [this, slot, name = SaveNameOr(header->name)] { Run(SaveTo(slot, name)); });
  }
}

Routine MainMenu::SaveTo(int slot, std::optional<std::string> name) {
  // Until the strip is full, neither Esc nor a click on the rows may change the page, or the row
  // being filled would be destroyed.
  saving = true;
  rows->catchesPointer = false;
  hint->text = Loc::T("save.saving");
  co_await FillRow(rows->Owner().Children()[slot]->Get<UiRect>());

  UiSound::Clack(0.6f, 1.1f);
  saving = false;
  rows->catchesPointer = true;
  const bool saved = MoveRunTo(slot, std::move(name));
  // Drawing the pause page clears the hint, so the outcome has to be written after it. The summary
  // also picks up the new slot this way.
  SetPage(Page::Pause);
  const std::string failure = Loc::T(SaveSystem::FailureText(SaveSystem::LastTrouble()));
  hint->text = saved ? Loc::F("save.saved_to", slot + 1) : Loc::F("save.failed_lead", failure);
}
