/*
 * Builds a dark view, a blocking wall and an unlit spot light behind the door, then brightens them
 * while the leaf swings open. Setup has to come first, since the escape uses the view's material
 * and the light without checking them. Unlock starts two routines side by side: one moves the
 * player back, the other sweeps debris away, raises the light and ends on the ending screen. The
 * swing itself belongs to OnUpdate, which chases the target angle, so a routine only sets that
 * target. A run that has already escaped takes the short way through RestoreState.
 */
#include "world/dressing/exit_door.h"

#include <array>

#include "game/run/discovery.h"
#include "game/services/loc.h"
#include "game/services/port_shaders.h"
#include "game/services/sfx.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"
#include "player/player_controller.h"
#include "rock/debris/debris_pool.h"
#include "rock/rock_fx.h"
#include "ui/screens/ending_screen.h"
#include "ui/screens/safe_dial.h"

namespace {

// The view outside.
constexpr Color ShutColour{0.035f, 0.037f, 0.042f};
constexpr Color DayColour{1, 0.97f, 0.88f};
constexpr float OutsideWidth = 1.65f;
constexpr float OutsideHeight = 2.4f;
constexpr std::string_view OutsideShader = "Models/Outside";

constexpr float OpenAngle = 100;
/// Degrees a second.
constexpr float SwingSpeed = 38;

// Just beyond ClearSwing's box, which reaches 0.75 + 0.95 = 1.7 m in front of a door that is
// square to the world's axes.
constexpr float StandBack = 1.75f;
constexpr float StepBackTime = 0.5f;

/// The sweeps between the bolt's clack and the first light.
constexpr int EarlySweeps = 6;
constexpr float SweepEvery = 0.1f;
/// From the first light to the end of the sweeping, and to the summary.
constexpr float SweepTime = 1.2f;
constexpr float DawnTime = 2.4f;

constexpr float EscapeIntensity = 8;
constexpr float RestoredIntensity = 6;

/// Unlit, like the plain glow that stands in for it where the view cannot be drawn.
const Shader* OutsideView() {
  return PortShaders::Resolve(OutsideShader, PortShaders::UnlitName, StandardShader::Unlit);
}

MaterialPtr AddOutside(Node& door) {
  MaterialPtr material = Material::On(OutsideView());
  material->Set("_BaseColor", ShutColour);
  Node& view = CreatePrimitive(Primitive::Quad, "Outside", &door, material).Owner();
  view.SetLocalPose({0, 1, -0.12f}, AngleAxis(180, Axis::Up));
  view.SetLocalScale({OutsideWidth, OutsideHeight, 1});

  // Keeps the open doorway closed to bodies. At 0.3 deep and centred on -0.27, its front face lies
  // at -0.12, level with the view.
  Node& wall = door.AddChild("OutsideWall");
  wall.SetLocalPosition({0, 1, -0.27f});
  wall.Add<BoxCollider>(Vec3(0), Vec3(OutsideWidth, OutsideHeight, 0.3f));
  return material;
}

Light& AddDaylight(Node& door) {
  Node& node = door.AddChild("Daylight");
  node.SetLocalPosition({0, 1.2f, -0.05f});
  auto& light = node.Add<Light>(Light::Kind::Spot, Color{1, 0.95f, 0.85f}, 0.0f, 14.0f);
  light.spotAngle = 120;
  light.innerSpotAngle = 85;
  light.castsShadows = true;
  light.SetEnabled(false);
  return light;
}

}  // namespace

void ExitDoor::Setup(std::string combination, Node* doorLeaf) {
  code = std::move(combination);
  leaf = doorLeaf;
  // Taken before RestoreState, which may already turn the leaf. Apply adds the opening angle to
  // this rotation.
  if (leaf) shut = leaf->LocalRotation();
  glow = AddOutside(Owner());
  day = AddDaylight(Owner());
  RestoreState();
}

void ExitDoor::PrepareView() { OutsideView(); }

void ExitDoor::RestoreState() {
  if (!glow || !Discovery::Has(EscapedFlag)) return;
  open = true;
  // With both equal, OnUpdate finds nothing left to swing, so the caller has to Apply once itself.
  angle = target = OpenAngle;
  Daylight();
  day->intensity = RestoredIntensity;
  Apply();
  NoPush();
}

std::optional<std::string> ExitDoor::Verb() const {
  if (open) return std::nullopt;
  return Loc::T("door.try_dial");
}

void ExitDoor::Interact() { SafeDial::Show(*this); }

std::string ExitDoor::DialTitle() const { return Loc::T("door.title"); }

void ExitDoor::Unlock() {
  // A second call must not start the routines again.
  if (open) return;
  open = true;
  Discovery::Set(EscapedFlag);
  NoPush();
  Run(StepBack());
  Run(Escape());
}

void ExitDoor::OnUpdate() {
  // The full 100 degrees at 38 a second take about 2.6 s.
  if (std::abs(angle - target) < 0.01f) return;
  angle = MoveTowards(angle, target, Time::Delta() * SwingSpeed);
  Apply();
}

Routine ExitDoor::StepBack() {
  const Ref<PlayerController> player = Scene::Find<PlayerController>();
  if (!player) co_return;
  const Vec3 start = player->Owner().Position();
  // The distance along the door's facing. A player behind the door or already far enough off stays
  // put; one at 0.75 m is moved 1 m.
  const float inFront = Dot(start - Owner().Position(), Owner().Forward());
  if (inFront < 0 || inFront >= StandBack) co_return;

  const Vec3 goal = start + Owner().Forward() * (StandBack - inFront);
  for (float t = 0; player; t += Time::Delta()) {
    // Moves before testing the time, so that one move falls at or after the full StepBackTime.
    // Passing the current yaw and pitch leaves the player free to look around.
    player->Teleport(Lerp(start, goal, SmoothStep(t / StepBackTime)), player->Yaw(), player->Pitch());
    if (t >= StepBackTime) break;
    co_await NextFrame();
  }
}

Routine ExitDoor::Escape() {
  Sfx::Play(SfxId::Clack, Owner().Position(), 1, 0.45f);
  // Six sweeps 0.1 s apart give 0.6 s of clearing before the leaf starts to turn.
  for (int sweep = 0; sweep < EarlySweeps; ++sweep) {
    ClearSwing();
    co_await WaitSeconds(SweepEvery);
  }

  Daylight();
  target = OpenAngle;
  float t = 0;
  while (t < DawnTime) {
    day->intensity = t / DawnTime * EscapeIntensity;
    // Sweeps every frame for the first half of the dawn, as more cubes may roll into the leaf's
    // way.
    if (t < SweepTime) ClearSwing();
    co_await NextFrame();
    t += Time::Delta();
  }
  EndingScreen::Show();
}

void ExitDoor::Daylight() {
  glow->Set("_BaseColor", DayColour);
  day->SetEnabled(true);
}

void ExitDoor::Apply() {
  if (leaf) leaf->SetLocalRotation(AngleAxis(angle, Axis::Up) * shut);
}

// Switches off the leaf's colliders, so that it cannot shove the player or the cubes as it turns.
void ExitDoor::NoPush() {
  if (!leaf) return;
  for (Collider* collider : leaf->AllBelow<Collider>()) collider->SetEnabled(false);
}

void ExitDoor::ClearSwing() {
  constexpr int CubesPerPuff = 12;
  if (!DebrisPool::I) return;
  const Vec3 forward = Owner().Forward();
  const Vec3 centre = Owner().Position() + forward * 0.75f + Axis::Up * 1.1f;
  const Vec3 half(0.95f, 1.15f, 0.95f);
  // The query below asks for moving debris only, so resting cubes have to be woken first.
  DebrisPool::I->WakeInBox(centre, half);

  // Bounds one sweep to 512 colliders; what is left over waits for the next.
  std::array<Collider*, 512> buffer{};
  const std::span<Collider*> inTheWay = Physics::OverlapBox(centre, half, DebrisPool::MovingMask, buffer);
  for (std::size_t i = 0; i < inTheWay.size(); ++i) {
    RigidBody* cube = inTheWay[i]->Body();
    if (!cube || cube->Kinematic()) continue;
    if (i % CubesPerPuff == 0) RockFx::Knock(cube->Position(), forward, DebrisPool::TierOf(*cube), 0.5f);
    DebrisPool::I->Despawn(*cube, false);
  }
}
