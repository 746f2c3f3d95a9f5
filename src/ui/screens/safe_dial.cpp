/*
 * Shows the numbers of a combination lock on a sheet of paper and lets the player turn them with
 * keys, wheel or clicks. Show binds the sheet to one lock, and Tick then reads the input of each
 * frame. Changes go through Turn, which ends in Select to rewrite the labels. Try compares the
 * numbers with the lock's code and either closes and unlocks or shakes the paper. The numbers live
 * outside the screen object, so they outlast both closing and Forget.
 */
#include "ui/screens/safe_dial.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "game/services/loc.h"
#include "platform/core/strings.h"
#include "platform/core/time.h"
#include "ui/kit/notebook.h"
#include "ui/kit/ui_sound.h"
#include "ui/screens/paper_screen.h"
#include "world/dressing/combination_lock.h"

namespace SafeDial {
namespace {

using namespace Notebook;

constexpr int SortingOrder = 25;
constexpr int Columns = 3;
constexpr int Numbers = 100;
constexpr float ColumnSpacing = 200;
constexpr float ShakeTime = 0.35f;
const Vec2 ScrapRest{0, 10};

// Each stays within 0 to 99, which the wrapping in Turn relies on.
std::array<int, Columns> value{};

// Compares numbers, not text: "5-20-63" matches 5, 20 and 63. A code with more or fewer than three
// parts never matches.
bool Matches(std::string_view code) { return std::ranges::equal(Split(code, '-'), value, {}, ParseInt); }

bool Pressed(Key key, Key alternative) { return Input::Pressed(key) || Input::Pressed(alternative); }

class Dial final : public PaperScreen {
 public:
  Dial() : PaperScreen("Dial", {0, 0, 0, 0.45f}) {}

  void Show(ICombinationLock& lock) {
    safe = &lock;
    safeLifetime = lock.Lifetime();
    dialTitle->text = lock.DialTitle();
    verdict->text.clear();
    // Besides choosing the first column, this writes the kept numbers into the labels.
    Select(0);
    Raise(*scrap, 0.05f);
  }

 private:
  struct Column {
    UiRect* box;
    Image* ring;
    Label* number;
  };

  void Build() override;
  void Tick() override;

  Column BuildColumn(int index);
  void AddArrow(UiRect& box, int index, float y, int by);
  void Shake();
  void ReadKeys();
  void ReadWheel();
  void Select(int index);
  void Turn(int by);
  void Try();

  ICombinationLock* safe = nullptr;
  // Tested before safe is used again after Show, because the plain pointer can't tell that the
  // lock is gone.
  Ref<Referable> safeLifetime;
  UiRect* scrap = nullptr;
  Label* dialTitle = nullptr;
  Label* verdict = nullptr;
  std::array<Column, Columns> columns{};
  int column = 0;
  float shakeT = 0;
};

void Dial::Build() {
  scrap = &UiKit::At(Lift(Piece(Root(), "paper", {780, 680}, true), 6), Anchor::Center, ScrapRest).Box();
  scrap->SetTilt(-1.2f);
  Tape(*scrap, PageTape, Anchor::Top, {0, -6}, 0);
  dialTitle = &Fit(Marker(*scrap, Loc::T("dial.title"), 54, Ink, TextAlign::Center), 30);
  UiKit::At(*dialTitle, Anchor::Top, {0, -50}, {700, 70});
  UiKit::At(Fit(Hand(*scrap, Loc::T("dial.sub"), 24, Pencil, TextAlign::Center), 16), Anchor::Top, {0, -118},
            {700, 36});
  for (int i = 0; i < Columns; ++i) columns[i] = BuildColumn(i);
  verdict = &UiKit::At(Hand(*scrap, "", 28, Red, TextAlign::Center), Anchor::Bottom, {0, 128}, {700, 40});

  const Oval tryLook{.size = {230, 84}, .fontSize = 36};
  // Unlike the others, the put-away button gives the usual feedback.
  const Oval awayLook{
      .piece = "oval_grey", .size = {200, 80}, .fontSize = 28, .leastFontSize = 28, .margin = {0, 0}, .tinted = true};
  UiKit::At(OvalButton(*scrap, Loc::T("dial.try"), tryLook, [this] { Try(); }), Anchor::Bottom, {-120, 34});
  UiKit::At(OvalButton(*scrap, Loc::T("dial.put_away"), awayLook, SafeDial::Close), Anchor::Bottom, {130, 36});
}

Dial::Column Dial::BuildColumn(int index) {
  // Puts the columns at -200, 0 and 200 from the middle of the paper.
  const float x = static_cast<float>(index - 1) * ColumnSpacing;
  const Vec2 middle{0, 6};
  UiRect& box = UiKit::At(UiKit::Box(*scrap, fmt::format("Number{}", index)), Anchor::Center, {x, 26}, {160, 300});
  AddArrow(box, index, 104, +1);
  AddArrow(box, index, -92, -1);
  Image& ring = UiKit::At(Piece(box, "loop", {190, 110}), Anchor::Center, middle);
  Label& number = UiKit::At(Marker(box, "00", 80, Ink, TextAlign::Center), Anchor::Center, middle, {160, 100});
  Image& pick = UiKit::At(UiKit::HitArea(box, "Pick"), Anchor::Center, middle, {170, 110});
  UiKit::OnClick(pick, [this, index] { Select(index); });

  // The caption is only a hint: Matches looks at the final numbers, not at which way they were
  // turned.
  Label& caption = Hand(box, Loc::T(index == 1 ? "dial.right" : "dial.left"), 24, Pencil, TextAlign::Center);
  UiKit::At(caption, Anchor::Bottom, {0, -12}, {160, 30});
  if (index + 1 < Columns) {
    UiKit::At(Marker(*scrap, "-", 60, Pencil, TextAlign::Center), Anchor::Center, {x + ColumnSpacing / 2, 30},
              {40, 80});
  }
  return {&box, &ring, &number};
}

void Dial::AddArrow(UiRect& box, int index, float y, int by) {
  Image& arrow = UiKit::At(Piece(box, "arrow", {70, 50}), Anchor::Center, {0, y});
  arrow.keepsAspect = true;
  arrow.SetTilt(90.0f * static_cast<float>(by));
  const auto turn = [this, index, by] {
    // Turn works on the selected column, so the arrow's own column has to be selected first.
    Select(index);
    Turn(by);
  };
  UiKit::Clickable(arrow, turn, 1.15f);
}

void Dial::Tick() {
  Shake();
  // E goes through PressedAgain, or the press that raised the dial could close it in the same
  // frame.
  if (Input::Pressed(Key::Escape) || PressedAgain(Key::E)) return Close();
  ReadKeys();
  ReadWheel();
  // ReadKeys may have closed the screen already through Try. The lifetime is tested before the
  // lock is asked anything.
  if (Open() && (!safeLifetime || safe->IsOpen())) Close();
}

void Dial::Shake() {
  shakeT = std::max(shakeT - Time::UnscaledDelta(), 0.0f);
  // The swing is at most 10 units at ShakeTime and shrinks with shakeT, so at 0 the paper lies
  // exactly on ScrapRest.
  scrap->position = ScrapRest + Vec2(shakeT * std::sin(70 * shakeT) * 10 / ShakeTime, 0);
}

void Dial::ReadKeys() {
  const int step = Input::Held(Key::LeftShift) || Input::Held(Key::RightShift) ? 10 : 1;
  // Adding Columns keeps the remainder from going negative: from column 0, (0 + 3 - 1) % 3 gives
  // 2.
  if (Pressed(Key::A, Key::Left)) Select((column + Columns - 1) % Columns);
  if (Pressed(Key::D, Key::Right)) Select((column + 1) % Columns);
  if (Pressed(Key::W, Key::Up)) Turn(step);
  if (Pressed(Key::S, Key::Down)) Turn(-step);
  if (Pressed(Key::Enter, Key::KeypadEnter)) Try();
}

void Dial::ReadWheel() {
  if (std::abs(Input::Wheel()) <= 0.1f) return;
  // The column under the pointer is turned, or the selected one if the pointer is over none.
  for (int i = 0; i < Columns; ++i) {
    if (columns[i].box->ContainsPixel(Input::MousePosition())) Select(i);
  }
  Turn(Input::Wheel() > 0 ? 1 : -1);
}

// Doubles as the refresh of the labels, which is why Turn calls it with the column unchanged.
void Dial::Select(int index) {
  column = index;
  for (int i = 0; i < Columns; ++i) {
    columns[i].number->text = fmt::format("{:02}", value[i]);
    columns[i].ring->SetEnabled(i == column);
  }
}

void Dial::Turn(int by) {
  // Steps go up to 10 either way, so one added Numbers is enough: 5 - 10 + 100 gives 95, and 95 +
  // 10 + 100 gives 5.
  value[column] = (value[column] + by + Numbers) % Numbers;
  verdict->text.clear();
  UiSound::Clack(0.25f, 2.2f);
  Select(column);
}

void Dial::Try() {
  if (!safeLifetime) return Close();
  if (Matches(safe->Code())) {
    // Closes first, so that Unlock runs with the paper hidden and the cursor back with the game.
    Close();
    return safe->Unlock();
  }
  verdict->text = Loc::T("dial.wrong");
  shakeT = ShakeTime;
  UiSound::Clack(0.6f, 0.7f);
}

Ref<Dial> dial;

}  // namespace

bool Open() { return dial && dial->Open(); }

void Show(ICombinationLock& lock) { PaperScreen::Ensure(dial, "SafeDialCanvas", SortingOrder).Show(lock); }

void Close() {
  if (dial) dial->Close();
}

void Forget() {
  if (dial) dial->Owner().Destroy();
}

}  // namespace SafeDial
