/*
 * Shows the end of a run: light floods in, then a page with the run's figures pops up. `Show`
 * makes sure that the one `Summary` exists, restarts it with `Begin` and saves the run. `Build`
 * lays out the page once, `Begin` refreshes the figures at each showing, and `Tick` drives the
 * fade and the page's delay from one age in real seconds. The other functions do nothing when no
 * summary exists.
 */
#include "ui/screens/ending_screen.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "game/progress/achievements.h"
#include "game/run/discovery.h"
#include "game/run/game_session.h"
#include "game/run/stats.h"
#include "game/save/save_system.h"
#include "game/services/loc.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "rock/walls/voxel_wall.h"
#include "ui/kit/notebook.h"
#include "ui/screens/paper_screen.h"
#include "world/building/rooms.h"
#include "world/building/world_builder.h"

namespace EndingScreen {
namespace {

using namespace Notebook;

constexpr int SortingOrder = 40;
constexpr Color Daylight{1, 0.98f, 0.92f, 0};
constexpr float LightSeconds = 1.6f;
// Longer than the fade, so the page appears 0.2 seconds after the light is full.
constexpr float PageDelay = 1.8f;
constexpr float PagePop = 0.05f;

std::string TimeServed() {
  const int seconds = FloorToInt(GameSession::PlayTime);
  const int minutes = seconds / 60;
  // Shows minutes and seconds below an hour, then hours and minutes, with the second figure padded
  // to two digits. 754 seconds give 12 and "34"; 3725 seconds are 62 minutes, which give 1 and
  // "02", dropping the odd seconds.
  return minutes < 60 ? Loc::F("ending.time_min", minutes, fmt::format("{:02}", seconds % 60))
                      : Loc::F("ending.time_h", minutes / 60, fmt::format("{:02}", minutes % 60));
}

std::string Statistics() {
  // Without a world the total of notes is shown as 0.
  const WorldDef* world = WorldBuilder::I ? WorldBuilder::I->Current() : nullptr;
  const auto roomsFound = std::ranges::count(Rooms::All(), true, &Rooms::Room::found);
  const std::array<std::pair<std::string_view, std::string>, 5> figures{{
      {"ending.time", TimeServed()},
      {"ending.money", "$" + Loc::N(Stats::Earned)},
      {"ending.cubes", Loc::N(Stats::CubesBroken)},
      {"ending.rooms", fmt::format("{} / {}", roomsFound, Rooms::All().size())},
      {"ending.notes", fmt::format("{} / {}", Discovery::NotesRead().size(), world ? world->notes.size() : 0)},
  }};
  std::string lines;
  for (const auto& [key, value] : figures) {
    // The tag starts each value at 62% of the width, so the values line up however long the
    // translated names are. The line break goes before each line but the first, leaving none at
    // the end.
    lines += fmt::format("{}{}<pos=62%>{}", lines.empty() ? "" : "\n", Loc::T(key), value);
  }
  return lines;
}

class Summary final : public PaperScreen {
 public:
  Summary() : PaperScreen("Ending", Daylight) {}

  // Needs the page and lines that `Build` sets. It resets everything that an earlier showing left
  // behind: the age, the figures, the full light and the visible page.
  void Begin() {
    age = 0;
    lines->text = Statistics();
    Dim().color = Daylight;
    page->Show(false);
    Raise(*page, PagePop);
  }

 private:
  void Build() override;
  void Tick() override;

  void AddButton(std::string_view key, float x, std::function<void()> action);

  UiRect* page = nullptr;
  Label* lines = nullptr;
  /// Real seconds since the showing.
  float age = 0;
};

void Summary::Build() {
  // The summary can outlive a scene, so a newly loaded one must not start with the page still
  // showing.
  Scene::Loaded.Subscribe(*this, [this](const std::string&) { Root().Show(false); });
  Dim().Owner().SetName("Light");
  page = &Lift(Piece(Root(), "paper", {900, 860}, true), 8).Box();
  page->SetTilt(-1);

  Label& title = Fit(Marker(*page, Loc::T("ending.title"), 84, Ink, TextAlign::Center), 48);
  UiKit::At(title, Anchor::Top, {0, -80}, {800, 110});
  UiKit::At(Piece(*page, "underline", {520, 36}), Anchor::Top, {0, -190});
  Label& sub = Hand(*page, Loc::F("ending.sub", RoundToInt(VoxelWall::TotalDepth)), 24, Pencil, TextAlign::Center);
  UiKit::At(Fit(sub, 18), Anchor::Top, {0, -240}, {680, 40});
  // Left empty here, because `Begin` writes the figures of each showing.
  lines = &TopLeft(Hand(*page, "", 31, Blue, TextAlign::TopLeft), 150, 300, 640, 300);
  lines->lineSpacing = 22;

  // The buttons are 300 wide and centred 165 to either side of the middle, which leaves a gap of
  // 30 between them.
  AddButton("ending.to_menu", -165, GameSession::ExitToMenu);
  AddButton("ending.keep_digging", 165, EndingScreen::Close);
}

void Summary::AddButton(std::string_view key, float x, std::function<void()> action) {
  // The side margins of 35 leave the label 230 of the 300, and a longer translation shrinks from
  // 28 down to 18.
  const Oval look{.size = {300, 96}, .fontSize = 28, .leastFontSize = 18, .margin = {35, 12}, .hoverScale = 1.05f};
  UiKit::At(OvalButton(*page, Loc::T(key), look, std::move(action)), Anchor::Bottom, {x, 60});
}

void Summary::Tick() {
  age += Time::UnscaledDelta();
  // Replaces the zero alpha that the colour starts with: 0.5 after 0.8 seconds, and held at 1 from
  // 1.6 seconds on.
  Dim().color.a = Clamp01(age / LightSeconds);
  // Its pop has been waiting for it.
  page->Show(age > PageDelay);
}

Ref<Summary> summary;

}  // namespace

bool Open() { return summary && summary->Open(); }

void Show() {
  Achievements::OnEscape();
  PaperScreen::Ensure(summary, "EndingCanvas", SortingOrder).Begin();
  // A negative slot means that there is none to save to.
  if (GameSession::Slot() >= 0) SaveSystem::Save(GameSession::Slot(), false);
}

void Close() {
  if (summary) summary->Close();
}

void Forget() {
  if (summary) summary->Owner().Destroy();
}

}  // namespace EndingScreen
