/*
 * Builds the gun's nodes under the camera and turns them so that the barrel, seen from its own
 * tip, points at a spot on the view's axis. Build hangs the model, the tip and both grips on one
 * rig, and must come before the calls that move or read them. Place then works out the shared
 * AimFix afresh and poses the rig, in the camera's space or as a hand carries it. CurrentMuzzle
 * reads the tip where that left it.
 */
#include "player/vacuum/vacuum_gun.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "player/fists/animated_hand.h"
#include "player/motion.h"
#include "player/vacuum/vacuum.h"

namespace {

const Vec3 RigEuler{5.474f, -4, 0};
/// Turning the gun moves its tip, so the aim takes a few rounds to settle.
constexpr int AimPasses = 3;

// In the gun's own space.
const Vec3 PlainTip{0, 0.14f, 0.36f};

struct Grip {
  const char* name;
  Vec3 position;
  /// Along the handle.
  Vec3 axis;
  /// The way that the palm faces.
  Vec3 wrap;
};

const Grip RightGrip{"GripRight", {0, -0.01f, -0.005f}, {0, 1, -0.18f}, {-1, 0, 0}};
const Grip LeftGrip{"GripLeft", {-0.27f, -0.12f, 0.17f}, {0.2f, 0.25f, 1}, {1, 0, 0}};
constexpr float PalmDistance = 0.035f;

Node& AddGrip(Node& gun, const Grip& grip) {
  const Vec3 axis = Normalized(grip.axis);
  // Keeps only the part of the wrap that is square to the axis: the left grip's two vectors are
  // not perpendicular as given.
  const Vec3 wrap = Normalized(grip.wrap - axis * Dot(grip.wrap, axis));
  Node& node = gun.AddChild(grip.name);
  node.SetLocalPose(grip.position - wrap * PalmDistance, LookRotation(wrap, Cross(wrap, axis)));
  return node;
}

}  // namespace

VacuumGun::VacuumGun(Node& camera, const VacuumState& vacuum)
    : eye(camera), state(vacuum), rig(camera.AddChild("VacuumRig")) {}

void VacuumGun::Build(const Model& model, const MaterialPtr& material, std::optional<int> level) {
  rig.DestroyChildren();
  gun = &model.Instantiate(&rig);
  gun->SetName("VacuumGun");
  if (material) SetMaterialBelow(*gun, material);
  SetCastsShadows(*gun, false);

  nozzle = gun->FindChild("Nozzle");
  if (!nozzle) nozzle = gun;
  nozzleRest = nozzle->LocalPosition();
  tip = &gun->AddChild("Tip");
  tip->SetLocalPosition(level ? LevelTips[*level] : PlainTip);
  gripRight = &AddGrip(*gun, RightGrip);
  gripLeft = &AddGrip(*gun, LeftGrip);
  // Comes last, because the aim is worked out from the new gun and tip.
  Place(nullptr);
}

void VacuumGun::SetShown(bool on) { rig.SetActive(on); }

// Offsets from the rest position rather than the present one, so that shakes never add up and no
// power means no offset.
void VacuumGun::ShakeNozzle() {
  nozzle->SetLocalPosition(nozzleRest + Axis::Forward * (Wave(68) * 0.002f * state.power));
}

void VacuumGun::Place(const AnimatedHand* hand) {
  UpdateAimFix();
  const Quat rotation = Vacuum::AimFix * Euler(RigEuler);
  if (!hand) return rig.SetLocalPose(Vacuum::RigPos, rotation);
  const AnimatedHand::WorldPose carried = hand->Carry(Vacuum::RigPos, rotation);
  rig.SetPose(carried.position, carried.rotation);
}

Vec3 VacuumGun::AimFrom(Vec3 tipInView) const {
  const Vec2 aside(tipInView);
  // A right triangle with the range as its long side: a tip 0.38 aside at a range of 2.6 leaves
  // about 2.57 ahead. The floor of 0.01 keeps the aim forward even if the tip is further aside
  // than the range.
  return Normalized(Vec3(-aside, std::sqrt(std::max(state.range * state.range - LengthSquared(aside), 0.01f))));
}

void VacuumGun::UpdateAimFix() const {
  const Vec3 tipInRig = gun->LocalPosition() + gun->LocalRotation() * tip->LocalPosition();
  const Vec3 barrel = gun->LocalRotation() * Axis::Forward;
  Quat fix;
  for (int pass = 0; pass < AimPasses; ++pass) {
    const Quat turn = fix * Euler(RigEuler);
    // Turns the barrel, as the fix so far leaves it, towards the aim from where that same fix puts
    // the tip.
    fix = FromToRotation(turn * barrel, AimFrom(Vacuum::RigPos + turn * tipInRig)) * fix;
  }
  Vacuum::AimFix = fix;
}

Muzzle VacuumGun::CurrentMuzzle() const {
  const Vec3 direction = eye.DirectionToWorld(AimFrom(eye.PointToLocal(tip->Position())));
  return {eye.Position(), eye.Forward(), tip->Position(), direction};
}
