#include "content/startup.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "content/materials/rock_materials.h"
#include "content/materials/tool_materials.h"
#include "content/materials/world_materials.h"
#include "content/models/equipment.h"
#include "content/scenes/catalogues.h"
#include "content/scenes/game_scenes.h"
#include "content/sounds/effects.h"
#include "content/sounds/sounds.h"
#include "content/sounds/theme.h"
#include "game/progress/achievements.h"
#include "game/progress/progress.h"
#include "game/progress/steam_manager.h"
#include "game/progress/tutorial.h"
#include "game/progress/wallet.h"
#include "game/run/discovery.h"
#include "game/run/game_session.h"
#include "game/run/scene_fader.h"
#include "game/run/stats.h"
#include "game/save/save_system.h"
#include "game/services/language_switch.h"
#include "game/services/loc.h"
#include "game/services/music.h"
#include "game/services/settings.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/layers.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "platform/system/tasks.h"
#include "player/treasure/valuable.h"
#include "rock/debris/debris_pool.h"
#include "rock/game_layers.h"
#include "ui/kit/notebook.h"
#include "ui/screens/map_screen.h"
#include "ui/screens/options_menu.h"
#include "ui/screens/save_sheet.h"
#include "ui/touch/android_touch_bridge.h"
#include "world/building/rooms.h"
#include "world/dressing/room_props.h"

namespace {

/// Preparation that a quit gives up: an exit never waits for what nobody will see.
bool Unwanted() { return Application::Quitting(); }

/// A resource made on another thread from the moment that this is made. Asking for it waits for it.
template <class T>
class Ahead {
 public:
  explicit Ahead(std::function<std::shared_ptr<T>()> make) : state(std::make_shared<State>()) {
    // Not shared with the work: the last owner waits for it as it goes, which the work itself could not do.
    state->making = Task::Run([into = state.get(), make = std::move(make)] { into->made = make(); });
  }

  /// In place of the resource's own recipe or file.
  void Define(const std::string& path) const {
    Resources::Define<T>(path, [state = state] {
      state->making.Wait();
      return state->made;
    });
  }

 private:
  struct State {
    std::shared_ptr<T> made;
    Task making;
  };
  std::shared_ptr<State> state;
};

/// The largest pictures of the title, and the paper of the map, which is built before the title shows.
constexpr std::array PicturesAhead{"UI/Notebook/title_logo", "UI/Notebook/paper_plain", "UI/Notebook/paper"};

TexturePtr ReadPicture(const std::string& path) {
  if (Unwanted()) return nullptr;
  std::optional<Bitmap> bitmap = DecodePng(Files::ReadAsset(path + ".png").value_or(""));
  return bitmap ? Texture::From(std::move(*bitmap)) : nullptr;
}

/// What is slow to make and needed before the title shows: the theme, the sound effects and the largest pictures. It
/// is begun once the program is sure to run (its data folder is its own and it has a window), so that it is made while
/// the title scene is built.
class MadeAhead {
 public:
  MadeAhead() : theme([] { return MakeTheme(Unwanted); }), effects(Task::Run([] { MakeSoundGroupsAhead(Unwanted); })) {
    for (const char* path : PicturesAhead) pictures.emplace_back(path, [path] { return ReadPicture(path); });
  }

  /// Asking for the effects waits for them by itself.
  void Define() const {
    theme.Define(std::string(Music::Theme));
    for (const auto& [path, picture] : pictures) picture.Define(path);
  }

 private:
  Ahead<SoundClip> theme;
  Task effects;
  std::vector<std::pair<std::string, Ahead<Texture>>> pictures;
};

/// With every scene, because a change of language reloads it.
void WarmLettering(const std::string& /*scene*/) {
  Notebook::WarmGlyphs();
  Renderer::WarmUp(Resources::Load<Material>("UI/Money Popup"));
}

void Register(const MadeAhead& ahead) {
  DefineContent();
  ahead.Define();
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
  // The props' shadows and light spill are drawn with it, and the title's catalogue holds only the lantern.
  Shader::Find(StandardShader::Unlit);
  RoomProps::Prepare();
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
  SaveSystem::ForgetFailures();
  Stats::ResetStatics();
  Tutorial::ResetStatics();
  Valuable::ResetStatics();
  Progress::ResetState();
  Wallet::Reset();
}

Startup GameStartup() {
  // Held by the stages, so that the effects are waited for no later than the program's end.
  auto ahead = std::make_shared<std::optional<MadeAhead>>();
  const auto registration = [ahead] { Register(ahead->emplace()); };
  return {registration, BeforeFirstScene, std::string(SceneFader::MenuScene), AfterFirstScene};
}
