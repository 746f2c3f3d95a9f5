/*
 * Registers two functions that build the title and the game, both starting from AssembleStage for
 * the rock cell, the sound effects and the WorldBuilder. The title adds a catalogue of one prop, a
 * light and a camera of its own. The game adds the full catalogues, the player, whose node is
 * handed to the builder, the shredder, and the nodes for saves, display and menus.
 */
#include "content/scenes/game_scenes.h"

#include "content/scenes/catalogues.h"
#include "content/scenes/cell.h"
#include "content/scenes/player_setup.h"
#include "content/sounds/effects.h"
#include "game/run/scene_fader.h"
#include "game/save/save_driver.h"
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/scene.h"
#include "player/fists/punch_rig.h"
#include "ui/hud/hud.h"
#include "ui/screens/game_menu.h"
#include "ui/screens/main_menu.h"
#include "ui/screens/title_screen.h"
#include "world/building/world_builder.h"
#include "world/dressing/automation.h"
#include "world/dressing/ceiling_fixture.h"
#include "world/dressing/depth_gloom.h"
#include "world/dressing/prop_library.h"

namespace {

/// Low, so that the lanterns of the rooms light pools of their own rather than a room that is lit already.
constexpr Color GameAmbient{0.3f, 0.32f, 0.36f};

/// Larger than life, to show above the rubble in front of it.
constexpr float TitleLanternHeight = 0.72f;

WorldBuilder& AssembleStage() {
  AssembleCell();
  // SoundGroups makes the clips here if they are not ready yet, and otherwise returns the stored
  // ones.
  Node::Create("Sfx").Add<Sfx>(SoundGroups());
  return Node::Create("World").Add<WorldBuilder>();
}

// Returns the node so that the game can add a CeilingFixture to it; the title leaves the light
// plain. At 2.75 it hangs 0.25 below the ceiling.
Node& AddCeilingLight(float intensity) {
  Node& node = Node::Create("CeilingLight");
  node.SetPosition({0, 2.75f, 0});
  node.Add<Light>(Light::Kind::Point, Colors::White, intensity, 12).castsShadows = true;
  return node;
}

void AssembleTitle() {
  AssembleStage();
  AssembleTitleCatalogue(TitleLanternHeight);
  AddCeilingLight(3);
  Node& camera = Node::Create("Main Camera");
  camera.Add<Camera>().fieldOfView = 50;
  camera.Add<SoundListener>();
  Node::Create("Title").Add<TitleScreen>().cam = camera;
}

void AssembleGame() {
  WorldBuilder& builder = AssembleStage();
  AssembleCatalogues();
  builder.player = AssemblePlayer();
  AssembleShredder();
  Ambient::Set(GameAmbient);
  AddCeilingLight(4).Add<CeilingFixture>();
  Node::Create("Gloom").Add<DepthGloom>();
  Node::Create("Automation").Add<Automation>();
  Node::Create("Saves").Add<SaveDriver>();
  // The PunchRig sits on the camera node below the player, so AssemblePlayer must have run and
  // builder.player be set before this search, whose result is dereferenced.
  Node::Create("Hud").Add<Hud>(*builder.player->FirstBelow<PunchRig>());
  Node::Create("GameMenu").Add<GameMenu>();
  Node::Create("MainMenu").Add<MainMenu>();
}

}  // namespace

void DefineScenes() {
  Scene::Define(std::string(SceneFader::MenuScene), AssembleTitle);
  Scene::Define(std::string(SceneFader::GameScene), AssembleGame);
}
