#include "content/scenes/player_setup.h"

#include <fmt/core.h>

#include "game/run/game_session.h"
#include "game/services/settings.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/resources.h"
#include "player/camera_shake.h"
#include "player/explosives/place_tool.h"
#include "player/fists/aim_highlight.h"
#include "player/fists/punch_rig.h"
#include "player/player_controller.h"
#include "player/shredder.h"
#include "player/vacuum/vacuum.h"
#include "rock/game_layers.h"

namespace {

using Resources::Load;

constexpr float StepHeight = 0.3f;
const Vec3 ShredderPlace{0, 0, 0.4f};
/// The machine is solid up to its rim, which stands low: the vacuum's stream falls short of the crosshair, and a rim at
/// 0.75 m stopped most of a tank blown at the mouth from 2.5 m against its outer side, where 0.45 m lets all of it in.
const Vec3 HopperCorner{0.43f, 0.45f, 0.46f};
/// The catch zone pulls in what lands on the rim, and must be the only thing that moves it.
constexpr PhysicsMaterial Slippery{.dynamicFriction = 0, .staticFriction = 0, .minimumFriction = true};

Vacuum::Parts VacuumParts() {
  Vacuum::Parts parts;
  for (int level = 0; level < Vacuum::ModelCount; ++level) {
    parts.levelModels.push_back(Load<Model>(fmt::format("Models/Vacuum{}", level)));
  }
  parts.streakMaterial = Load<Material>("FX/Streak");
  parts.coneMaterial = Load<Material>("FX/Cone");
  parts.loopClip = Load<SoundClip>("Sounds/VacuumMotor");
  return parts;
}

void AddTools(Node& eye, PlayerController& body, CameraShake& shake) {
  auto& rig = eye.Add<PunchRig>();
  rig.rightHandModel = Load<Model>("Models/ArmRight");
  rig.leftHandModel = Load<Model>("Models/ArmLeft");
  rig.armMaterial = Load<Material>("Models/Arm");
  rig.shake = shake;
  rig.body = body;
  rig.highlight = eye.Add<AimHighlight>(Load<Material>("FX/AimRing"), Load<Material>("FX/AimCenter"));
  rig.vacuum = eye.Add<Vacuum>(VacuumParts());
  eye.Add<PlaceTool>();
}

void AddHopper(Node& machine) {
  const Vec3 base(-HopperCorner.x, 0, -HopperCorner.z);
  const Bounds box = Bounds::Spanning(base, HopperCorner);
  machine.AddChild("Solid").Add<BoxCollider>(box.Center(), box.Size()).SetMaterial(Slippery);
}

}  // namespace

Node& AssemblePlayer() {
  Node& player = Node::Create("Player");
  player.SetLayer(GameLayer::Player);
  player.SetPosition(GameSession::StartPosition);
  player.Add<CharacterController>().SetStepHeight(StepHeight);
  auto& body = player.Add<PlayerController>();
  body.cameraPivot = player.AddChild("CameraPivot");
  body.cameraPivot->SetLocalPosition(Axis::Up * PlayerController::StandEye);

  Node& eye = body.cameraPivot->AddChild("Camera");
  eye.Add<Camera>().fieldOfView = Settings::FieldOfView();
  eye.Add<SoundListener>();
  AddTools(eye, body, eye.Add<CameraShake>());
  return player;
}

void AssembleShredder() {
  Node& machine = Load<Model>("Models/Shredder")->Instantiate(nullptr);
  machine.SetName("Shredder");
  machine.SetPosition(ShredderPlace);

  Shredder::Parts parts;
  parts.visual = machine.FindChild("Visual");
  for (Node* child : machine.Children()) {
    if (child->Name().starts_with("Roller")) parts.rollers.emplace_back(child);
    // These never rest, and would have the light redraw its shadows in every frame. The stand casts for them.
    SetCastsShadows(*child, false);
  }
  parts.humClip = Load<SoundClip>("Sounds/ShredderHum");
  parts.dustMaterial = Load<Material>("FX/ShredderDust");
  machine.Add<Shredder>(std::move(parts));
  AddHopper(machine);
}
