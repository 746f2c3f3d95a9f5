#include "game/save/save_driver.h"

#include "game/progress/progress.h"
#include "game/run/discovery.h"
#include "game/run/game_session.h"
#include "game/save/save_system.h"
#include "game/services/loc.h"
#include "platform/core/time.h"
#include "player/treasure/valuable.h"
#include "ui/hud/hud.h"
#include "ui/screens/main_menu.h"
#include "world/building/rooms.h"

namespace {

constexpr double Interval = 60;
/// From the first event of a series to the one save that covers them all.
constexpr double Debounce = 2;

void ForEachEventWorthSaving(const auto& visit) {
  visit(Progress::Changed);
  visit(Rooms::Opened);
  visit(Rooms::Found);
  visit(Discovery::NoteRead);
  visit(Discovery::FlagSet);
  visit(Valuable::Found);
}

void SaveInBackground() { SaveSystem::Save(GameSession::Slot(), false); }

/// In the pause menu's words, which it uses for a save that the player asked for. The HUD holds the notice until the
/// player has read it, under a note, a menu or a window turned away.
void TellOfFailure() {
  if (!Hud::I) return;
  if (const std::optional<SaveSystem::Trouble> trouble = SaveSystem::TakeUntoldFailure()) {
    Hud::I->ShowNotice(Loc::T("save.not_saved"), Loc::T(SaveSystem::FailureText(*trouble)));
  }
}

}  // namespace

void SaveDriver::OnEnable() {
  ForEachEventWorthSaving([&](auto& event) { event.Subscribe(*this, [this](auto&&...) { Soon(); }); });
  GameSession::Started.Subscribe(*this, [this] {
    RestartTimers();
    SaveSystem::ForgetFailures();
  });
}

void SaveDriver::OnDisable() {
  ForEachEventWorthSaving([&](auto& event) { event.Unsubscribe(*this); });
  GameSession::Started.Unsubscribe(*this);
}

void SaveDriver::OnUpdate() {
  TellOfFailure();
  if (!GameSession::Playing() || GameSession::Slot() < 0) return;
  if (Time::Scale() > 0 && !MainMenu::Open()) {
    GameSession::PlayTime += Time::UnscaledDelta();
    Progress::Cool(Time::UnscaledDelta());
  }

  const double now = Time::UnscaledNow();
  if (now >= nextAuto || (soon && now >= *soon)) {
    RestartTimers();
    SaveInBackground();
  }
}

void SaveDriver::OnFocus(bool focused) {
  if (!focused) SaveInBackground();
}

void SaveDriver::OnSuspend(bool suspended) {
  if (suspended) SaveInBackground();
}

void SaveDriver::OnQuit() { SaveSystem::Save(GameSession::Slot(), true); }

void SaveDriver::Soon() {
  if (!soon) soon = Time::UnscaledNow() + Debounce;
}

void SaveDriver::RestartTimers() {
  soon.reset();
  nextAuto = Time::UnscaledNow() + Interval;
}
