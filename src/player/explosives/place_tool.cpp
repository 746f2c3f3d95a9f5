/*
 * Runs the charge in hand. SetEquipped rebuilds the held model and the ghost and switches updates
 * on or off; each update sways the one, aims the other, and decides whether a click or touch
 * places. Spending and sticking are left to the charge's own TryPlace. The update uses both models
 * unchecked, so the component must be enabled through SetEquipped.
 */
#include "player/explosives/place_tool.h"

#include "game/services/sfx.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/scene/node.h"
#include "platform/scene/resources.h"
#include "player/controls.h"
#include "player/explosives/c4.h"
#include "player/explosives/dynamite.h"
#include "player/motion.h"
#include "player/player_controller.h"
#include "rock/game_layers.h"
#include "ui/touch/android_touch_bridge.h"

namespace {

constexpr Color Fits = Colors::White;
constexpr Color Blocked{1, 0.25f, 0.2f};
constexpr float PreviewReach = 8;
/// Seconds before a charge can be placed: after taking it in hand, and after placing the last.
constexpr float EquipDelay = 0.2f;
constexpr float PlaceDelay = 0.3f;

std::optional<SurfaceSpot> AnySurface(const Node& eye) {
  const auto hit = Physics::Raycast(eye.Position(), eye.Forward(), PreviewReach, QueryMask::Scenery);
  if (!hit) return std::nullopt;
  return SurfaceSpot{hit->point, hit->normal};
}

}  // namespace

void PlaceTool::OnCreate() {
  I = this;
  // Stays off until a charge is equipped; an update before that would find neither model.
  SetEnabled(false);
}

void PlaceTool::OnDisable() {
  touchCanPlace = false;
  if (ghost) ghost->SetActive(false);
}

void PlaceTool::SetEquipped(PunchRig::Tool newTool) {
  if (held) held->Destroy();
  if (ghost) ghost->Destroy();
  touchCanPlace = false;
  tool = newTool;
  SetEnabled(IsPlaceTool(tool));
  if (!Enabled()) return;

  held = BuildModel("Held");
  held->SetParent(&Owner(), Node::Keep::LocalPose);
  held->SetLocalScale(HeldScale);
  AddHand(*held);
  SwayHeld();

  // MoveGhost tints this material, so it is a copy; it is made once and kept for later charges.
  if (!ghostMat) ghostMat = Resources::Load<Material>("FX/Ghost")->Copy();
  ghost = BuildModel("Ghost");
  SetMaterialBelow(*ghost, ghostMat);
  if (Node* halo = ghost->FindBelow("Halo")) halo->SetActive(false);
  ghost->SetActive(false);
  nextUse = Time::Now() + EquipDelay;
}

void PlaceTool::AddHand(Node& charge) const {
  const ModelPtr hand =
      Resources::Load<Model>(tool == PunchRig::Tool::Dynamite ? "Models/HandOnDynamite" : "Models/HandOnC4");
  if (!hand) return;
  SetCastsShadows(hand->Instantiate(&charge), false);
}

Node& PlaceTool::BuildModel(const std::string& role) const {
  const bool dynamite = tool == PunchRig::Tool::Dynamite;
  Node& root = Node::Create((dynamite ? "Dynamite" : "C4") + role);
  if (dynamite) {
    Dynamite::BuildBundle(root);
  } else {
    C4::BuildBlock(root);
  }
  SetCastsShadows(root, false);
  return root;
}

void PlaceTool::OnUpdate() {
  const bool live = Controls::Live() && !PlayerController::OverlayOpen();
  SwayHeld();
  const bool fits = MoveGhost(live);

  const bool ready = live && Time::Now() >= nextUse;
  touchCanPlace = ready && fits && PunchRig::Has(tool);
  // ConsumePlace stands first so that it runs on each update: a touch made while nothing can be
  // placed is used up, not left to place a charge later.
  const bool touched = AndroidTouchBridge::ConsumePlace() && touchCanPlace;
  if (!ready || !(touched || Input::Pressed(MouseButton::Left))) return;

  if (fits) {
    Place();
  } else {
    // Only a mouse click gets here, as a touch counts only when the charge fits. It starts no
    // delay.
    Sfx::Play(SfxId::Clack, std::nullopt, 0.3f, 0.6f);
  }
}

void PlaceTool::SwayHeld() {
  held->SetLocalPose({0.28f + 0.004f * Wave(1.3), -0.26f + 0.005f * Wave(1.7), 0.66f},
                     tool == PunchRig::Tool::Dynamite ? Euler(-14, 18, -22) : Euler(-14, 0, 0));
}

bool PlaceTool::MoveGhost(bool visible) {
  // Rock within 2 units wins; failing that, any scenery up to 8 away shows the ghost in red. The
  // result takes no account of `visible`, so the caller must check that itself.
  const auto onRock = Dynamite::Find(Owner());
  const auto spot = onRock ? onRock : AnySurface(Owner());
  ghost->SetActive(visible && spot);
  if (spot) ChargeMount::Stick(*ghost, *spot, Dynamite::StandOff);
  ghostMat->Set("_Color", onRock ? Fits : Blocked);
  return onRock.has_value();
}

void PlaceTool::Place() {
  // TryPlace casts the ray again and may still refuse; then neither the delay nor the tool
  // changes.
  if (!(tool == PunchRig::Tool::Dynamite ? Dynamite::TryPlace(Owner()) : C4::TryPlace(Owner()))) return;
  touchCanPlace = false;
  nextUse = Time::Now() + PlaceDelay;
  // Asked after the spending, so placing the last charge goes back to bare hands.
  if (!PunchRig::Has(tool) && PunchRig::I) PunchRig::I->Equip(PunchRig::Tool::Hands);
}
