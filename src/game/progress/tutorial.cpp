/*
 * Runs the introductory lessons as a paper card, one lesson per stage. Build subscribes to punch
 * events, while Watch polls the other deeds from the state of the game; both end in Tick, which
 * checks off a step. When no step is left open, a short delay starts, after which OnUpdate
 * advances the stage. The card is rebuilt whenever the stage differs from the one it was built
 * for, which also covers a restart or a restored save.
 */
#include "game/progress/tutorial.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "game/run/game_session.h"
#include "game/run/stats.h"
#include "game/services/loc.h"
#include "game/services/settings.h"
#include "game/services/sfx.h"
#include "platform/core/time.h"
#include "player/fists/punch_rig.h"
#include "player/vacuum/vacuum.h"
#include "ui/hud/hud.h"
#include "ui/kit/notebook.h"
#include "ui/kit/ui_pop.h"
#include "ui/kit/ui_sound.h"
#include "ui/screens/game_menu.h"

using namespace Notebook;

namespace {

constexpr float PaperWidth = 570;
constexpr float RowHeight = 46;
constexpr float FirstRow = 88;
constexpr float BoxSize = 34;
constexpr float NextStageDelay = 1.1f;
/// A punch that lands this soon after a charged one was thrown is that one.
constexpr float ChargedFlight = 0.6f;

}  // namespace

struct Tutorial::Step {
  Deed deed;
  /// The cap's caption, or the key of its text.
  std::string_view key;
  std::string_view label;
};

struct Tutorial::Lesson {
  std::string_view title;
  std::vector<Step> steps;
};

// The stage indexes the array unchecked, so it must lie from 0 to Finished - 1; BuildCard returns
// before asking for more.
const Tutorial::Lesson& Tutorial::LessonOf(int lessonStage) {
  static const std::array<Lesson, Finished> lessons{{
      {"group.FISTS", {{Deed::Punch, "LMB", "tutorial.punch_wall"}, {Deed::ChargedPunch, "RMB", "hint.hold_charged"}}},
      {"group.VACUUM",
       {{Deed::TakeVacuum, "2", "tutorial.take_vacuum"},
        {Deed::SuckCubes, "LMB", "tutorial.suck_cubes"},
        {Deed::Earn, "RMB", "tutorial.blow_shredder"}}},
      {"menu.tab_upgrades", {{Deed::OpenUpgrades, "key.tab", "tutorial.open_upgrades"}}},
  }};
  return lessons[lessonStage];
}

void Tutorial::Restore(int saved) { stage = std::clamp(saved, 0, Finished); }

bool Tutorial::TakesCorner() { return stage < Finished && Settings::ControlHints(); }

void Tutorial::Build(UiRect& parent) {
  root = UiStyle::Fill(UiKit::Box(parent, "Tutorial"));
  PunchRig::Landed.Subscribe(*this, [this](const PunchResult&) {
    // A charged punch also lands, and would otherwise tick the plain punch as well. The price is
    // that a plain punch landing within 0.6 seconds of a charged throw does not count.
    if (Time::UnscaledNow() - chargedAt > ChargedFlight) Tick(Deed::Punch);
  });
  PunchRig::ChargedThrown.Subscribe(*this, [this] {
    chargedAt = Time::UnscaledNow();
    Tick(Deed::ChargedPunch);
  });
}

void Tutorial::OnUpdate() {
  root->Show(GameSession::Playing() && TakesCorner() && !Hud::ToastsMuted);
  // built starts at -1, which matches no stage, so the first update always gets here.
  if (built != stage) BuildCard();
  if (stage == Finished || !GameSession::Playing()) return;

  Watch();
  if (!nextAt || Time::UnscaledNow() < *nextAt) return;
  // The new card appears on the next update, when built no longer matches. Finishing the last
  // lesson plays no coin.
  if (++stage < Finished) Sfx::Play(SfxId::Coin, std::nullopt, 0.45f, 1.2f);
}

void Tutorial::BuildCard() {
  built = stage;
  nextAt.reset();
  // Only money earned after this card appeared ticks the earning step, so income from earlier
  // stages does not count.
  earnedAtStart = Stats::Earned;
  // The open steps hold raw pointers to boxes on the old paper, so they go before it is destroyed.
  openSteps.clear();
  if (paper) paper->Owner().Destroy();
  if (stage == Finished) return;

  const Lesson& lesson = LessonOf(stage);
  // The card grows with its lesson: two steps give 88 + 92 + 14 = 194, three give 240.
  const float height = FirstRow + RowHeight * static_cast<float>(lesson.steps.size()) + 14;
  paper = UiKit::At(Lift(Piece(*root, "scrap", {PaperWidth, height})), Anchor::TopRight, {-22, -18}).Box();
  paper->SetTilt(-0.8f);
  TopLeft(Marker(*paper, fmt::format("{}/{}  {}", stage + 1, Finished, Loc::T(lesson.title)), 32, Ink), 44, 34, 510,
          42);
  float y = FirstRow;
  for (const Step& step : lesson.steps) {
    AddStep(step, y);
    y += RowHeight;
  }
  UiPop::Play(*paper, 0.08f);
}

void Tutorial::AddStep(const Step& step, float y) {
  constexpr float CapX = 84;
  openSteps.push_back({step.deed, &TopLeft(Piece(*paper, "box_empty", {}), 40, y, BoxSize, BoxSize)});
  // Captions such as LMB are shown as they stand, while those starting with "key." are looked up
  // as translated text.
  UiRect& cap = ControlCap(*paper, step.key.starts_with("key.") ? Loc::T(step.key) : std::string(step.key), BoxSize);
  // The label starts 10 past the cap, whose width depends on its caption. A cap 50 wide puts the
  // text at 144 and leaves it 570 - 144 - 14 = 412.
  const float textX = CapX + cap.size.x + 10;
  TopLeft(cap, CapX, y, cap.size.x, BoxSize);
  TopLeft(Hand(*paper, Loc::T(step.label), 22, Ink), textX, y, PaperWidth - textX - 14, BoxSize);
}

// These look at the present state, so a vacuum already in hand or cubes already in the tank tick
// their step as soon as the card asks for it.
void Tutorial::Watch() {
  if (PunchRig::I && PunchRig::I->Current() == PunchRig::Tool::Vacuum) Tick(Deed::TakeVacuum);
  if (Vacuum::I && Vacuum::I->Stored() > 0) Tick(Deed::SuckCubes);
  if (Stats::Earned > earnedAtStart) Tick(Deed::Earn);
  if (GameMenu::Open()) Tick(Deed::OpenUpgrades);
}

void Tutorial::Tick(Deed deed) {
  const auto step = std::ranges::find(openSteps, deed, &OpenStep::deed);
  // A ticked step is removed, so repeating its deed finds nothing. This also keeps the delay from
  // starting again once the list is empty.
  if (step == openSteps.end()) return;
  Set(*step->box, "box_check");
  UiPop::Play(*step->box, 0.3f);
  UiSound::Clack(0.45f, 1.5f);
  // Erasing invalidates the iterator, so the box has to be updated before this.
  openSteps.erase(step);
  if (openSteps.empty()) nextAt = Time::UnscaledNow() + NextStageDelay;
}
