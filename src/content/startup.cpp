#include "content/startup.h"

#include "content/materials/rock_materials.h"
#include "content/materials/tool_materials.h"
#include "content/materials/world_materials.h"
#include "content/models/equipment.h"
#include "content/scenes/catalogues.h"
#include "content/scenes/game_scenes.h"
#include "content/sounds/sounds.h"
#include "game/progress/achievements.h"
#include "game/progress/progress.h"
#include "game/progress/steam_manager.h"
#include "game/progress/tutorial.h"
#include "game/progress/wallet.h"
#include "game/run/discovery.h"
#include "game/run/game_session.h"
#include "game/run/scene_fader.h"
#include "game/run/stats.h"
#include "game/services/language_switch.h"
#include "game/services/loc.h"
#include "game/services/music.h"
#include "game/services/settings.h"
#include "platform/render/renderer.h"
#include "platform/scene/layers.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "player/treasure/valuable.h"
#include "rock/debris/debris_pool.h"
#include "rock/game_layers.h"
#include "ui/kit/notebook.h"
#include "ui/screens/map_screen.h"
#include "ui/screens/options_menu.h"
#include "ui/screens/save_sheet.h"
#include "ui/touch/android_touch_bridge.h"
#include "world/building/rooms.h"

namespace {

/// With every scene, because a change of language reloads it.
void WarmLettering(const std::string& /*scene*/) {
  Notebook::WarmGlyphs();
  Renderer::WarmUp(Resources::Load<Material>("UI/Money Popup"));
}

void Register() {
  DefineContent();
  DefineScenes();
  ResetGameState();
  Scene::Loaded.Subscribe(WarmLettering);
}

void BeforeFirstScene() {
  SteamManager::Install();
  AndroidTouchBridge::Boot();
}

void AfterFirstScene() {
  Achievements::Hook();
  DoorMusic::Boot();
  MenuMusic::Boot();
  SceneFader::Boot();
  LanguageSwitch::Boot();
  MapScreen::Boot();
  Settings::Boot();
  Renderer::WarmUpResources();
}

}  // namespace

void DefineContent() {
  LayerNames::Set(GameLayer::Debris, "Debris");
  LayerNames::Set(GameLayer::Player, "Player");
  DefineRockMaterials();
  DefineWorldMaterials();
  DefineToolMaterials();
  DefineEquipment();
  DefineProps();
  DefineSounds();
}

void ResetGameState() {
  Achievements::ResetStatics();
  DebrisPool::ResetStatics();
  Discovery::ResetStatics();
  GameSession::ResetStatics();
  Loc::ResetStatics();
  OptionsMenu::ResetStatics();
  Rooms::ResetStatics();
  SaveSheet::ResetStatics();
  Stats::ResetStatics();
  Tutorial::ResetStatics();
  Valuable::ResetStatics();
  Progress::ResetState();
  Wallet::Reset();
}

Startup GameStartup() { return {Register, BeforeFirstScene, std::string(SceneFader::MenuScene), AfterFirstScene}; }
