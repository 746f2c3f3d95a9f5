/*
 * Changes the language and gets the screens built again with its texts. Pick sets the language,
 * forgets the screens and reloads the scene, by way of the save slot when a run is being played in
 * one. The request to open the options again waits in a flag on the Runner, which Boot has to
 * create beforehand and which is kept across scenes.
 */
#include "game/services/language_switch.h"

#include <utility>

#include "game/run/game_session.h"
#include "game/run/scene_fader.h"
#include "game/save/save_system.h"
#include "game/services/loc.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"
#include "player/player_controller.h"
#include "ui/screens/ending_screen.h"
#include "ui/screens/main_menu.h"
#include "ui/screens/map_screen.h"
#include "ui/screens/note_reader.h"
#include "ui/screens/options_menu.h"
#include "ui/screens/safe_dial.h"

namespace LanguageSwitch {

namespace {

void ShowOptions() { OptionsMenu::ShowTab(OptionsMenu::Tab::Game, PlayerController::RelockCursor); }

/// Outlives the reload, and opens the options once the new scene has faded in.
class Runner final : public Component {
 public:
  bool reopen = false;

 private:
  void OnCreate() override {
    Scene::Loaded.Subscribe(*this, [this](const std::string&) {
      if (reopen) Run(Reopen());
    });
  }

  Routine Reopen() {
    co_await NextFrame();
    while (SceneFader::Busy()) co_await NextFrame();
    co_await NextFrame();
    // Taking the flag and clearing it in one step means that if two loads have each started this
    // routine, only the first to get here opens the options.
    if (std::exchange(reopen, false)) ShowOptions();
  }
};

Ref<Runner> runner;

void ForgetScreens() {
  OptionsMenu::Forget();
  MapScreen::Forget();
  SafeDial::Forget();
  NoteReader::Forget();
  EndingScreen::Forget();
}

/// False when the run could not be saved: a reload would then lose it.
bool ReloadScene() {
  const bool inGame = Scene::ActiveName() == SceneFader::GameScene;
  const int slot = GameSession::Slot();
  // The order matters: the run is continued from what was just saved, and a failed save stops
  // before the scene is touched.
  if (inGame && GameSession::Playing() && slot >= 0) return SaveSystem::Save(slot, true) && GameSession::Continue(slot);
  SceneFader::Load(inGame ? SceneFader::GameScene : SceneFader::MenuScene);
  return true;
}

}  // namespace

void Boot() {
  if (runner) return;
  Node& node = Node::Create("LanguageSwitch");
  node.KeepAcrossScenes();
  runner = node.Add<Runner>();
}

void Pick(std::string_view code) {
  if (code == Loc::Current()) return;
  Loc::SetLanguage(code);
  ForgetScreens();
  if (ReloadScene()) {
    // Without Boot the reload still happens, but nothing opens the options after it.
    if (runner) runner->reopen = true;
  } else {
    // No scene load will follow here, so the options are opened at once.
    if (MainMenu::I) MainMenu::I->Show(false);
    ShowOptions();
  }
}

}  // namespace LanguageSwitch
