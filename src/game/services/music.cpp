/*
 * Plays the theme on the title and again when the player first sees the exit door. Each of the two
 * players is a component on its own node that is kept across scenes, with its own sound source.
 * Every frame it decides whether it should be heard and passes that to FadeTowards, which alone
 * starts the source and sets its volume. The sighting is kept as a discovery flag, so DoorMusic
 * can take up again from it.
 */
#include "game/services/music.h"

#include <algorithm>
#include <array>

#include "game/run/discovery.h"
#include "game/run/game_session.h"
#include "game/run/scene_fader.h"
#include "game/services/settings.h"
#include "platform/audio/sound_source.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "player/player_controller.h"
#include "rock/game_layers.h"
#include "ui/screens/ending_screen.h"
#include "world/building/world_builder.h"
#include "world/dressing/exit_door.h"

namespace {

constexpr float MenuFadeIn = 1.5f;
constexpr float MenuFadeOut = 0.35f;
constexpr float DoorFadeIn = 3;
constexpr float DoorFadeOut = 1.2f;

// Seconds between looks, since one look may cast up to nine rays.
constexpr double LookEvery = 0.25;
constexpr float SeeDistance = 40;
// Skeletons do not block the view of the door.
constexpr LayerBits SightMask = QueryMask::Solid & ~LayersOf(GameLayer::Skeleton);
/// Across and up the door, and far enough before it that its own frame is not in the way.
const std::array<Vec2, 9> Spots{{{0, 1},
                                 {-0.45f, 0.3f},
                                 {0.45f, 0.3f},
                                 {-0.45f, 1.7f},
                                 {0.45f, 1.7f},
                                 {0, 0.3f},
                                 {0, 1.7f},
                                 {-0.45f, 1},
                                 {0.45f, 1}}};
constexpr float SpotDepth = 0.3f;

template <class Player>
void CreateForGood(std::string name) {
  Node& node = Node::Create(std::move(name));
  node.KeepAcrossScenes();
  node.Add<Player>();
}

bool Sees(const Camera& camera, Vec3 point) {
  const Vec3 view = camera.WorldToViewport(point);
  // A point behind the camera can still have x and y within the screen, hence the test of z. A
  // coordinate equals its clamped self only from 0 to 1.
  const bool onScreen = view.z > 0 && view.x == Clamp01(view.x) && view.y == Clamp01(view.y);
  return onScreen && !Physics::Linecast(camera.Owner().Position(), point, SightMask);
}

bool DoorInSight() {
  const Camera* camera = Camera::Main();
  const Node* door = WorldBuilder::I ? WorldBuilder::I->ExitDoor() : nullptr;
  if (!camera || !door || PlayerController::OverlayOpen()) return false;
  // The cheap tests come before the rays. Squares are compared, so the limit is 1600.
  if (DistanceSquared(camera->Owner().Position(), door->Position()) > SeeDistance * SeeDistance) return false;
  return std::ranges::any_of(Spots, [&](Vec2 spot) { return Sees(*camera, door->PointToWorld({spot, SpotDepth})); });
}

}  // namespace

void Music::OnCreate() {
  source = Owner().Add<SoundSource>();
  source->clip = Resources::Load<SoundClip>(Theme);
  source->loop = true;
  source->volume = 0;
}

bool Music::StaysIn(std::string_view scene) {
  // A reload of the same scene counts as staying, so the music plays on through it.
  return Scene::ActiveName() == scene && (!SceneFader::Busy() || SceneFader::Target() == scene);
}

void Music::FadeTowards(bool audible) {
  if (!source->clip) return;
  // The negative divisor makes the fade fall: a frame of 0.07 s with a fade-out of 0.35 s takes
  // off 0.2. Turning round halfway goes on from the volume reached.
  fade = Clamp01(fade + Time::UnscaledDelta() / (audible ? fadeIn : -fadeOut));
  if (audible && !source->Playing()) source->Play();
  if (!audible && fade == 0) source->Stop();
  // Read every frame, so a change of the setting is heard at once.
  source->volume = fade * Settings::MusicVolume();
}

// Leaves the fade as it is; the next audible FadeTowards starts the clip again.
void Music::Rewind() { source->Stop(); }

void MenuMusic::Boot() { CreateForGood<MenuMusic>("MenuMusic"); }
MenuMusic::MenuMusic() : Music(MenuFadeIn, MenuFadeOut) {}
void MenuMusic::OnUpdate() { FadeTowards(StaysIn(SceneFader::MenuScene)); }

void DoorMusic::Boot() { CreateForGood<DoorMusic>("DoorMusic"); }
DoorMusic::DoorMusic() : Music(DoorFadeIn, DoorFadeOut) {}

void DoorMusic::OnUpdate() {
  if (StaysIn(SceneFader::GameScene) && GameSession::Playing()) {
    // Looking comes first, so that a sighting can start the music in the same frame.
    LookForDoor();
    FollowRun();
  } else {
    // With the state cleared, a run that is continued after the sighting but before the escape
    // starts the music again.
    on = endingShown = false;
  }
  FadeTowards(on);
}

void DoorMusic::LookForDoor() {
  if (Discovery::Has(ExitDoor::EscapedFlag) || Discovery::Has(SeenFlag) || Time::UnscaledNow() < nextLook) return;
  nextLook = Time::UnscaledNow() + LookEvery;
  if (DoorInSight()) Discovery::Set(SeenFlag);
}

// Once on, the music stays on until the ending screen has been open and is closed again. The
// escaped flag then keeps it from starting anew.
void DoorMusic::FollowRun() {
  if (!on) {
    if (!Discovery::Has(SeenFlag) || Discovery::Has(ExitDoor::EscapedFlag)) return;
    endingShown = false;
    Rewind();
  }
  endingShown |= EndingScreen::Open();
  on = !endingShown || EndingScreen::Open();
}
