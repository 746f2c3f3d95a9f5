/*
 * Poses one first-person arm through a chain of nodes below the camera: `root` has the resting
 * pose, `offset` the punch, sway and push from walls, and `thick` with `pivot` the thickness
 * around the wrist. StartPunch stores the thrust, and Tick turns its extension into movement: the
 * arm slides as far as its cut end stays out of sight, and the skeleton stretches for the rest.
 * Displacements are in the camera's space until Slide turns them into the root's.
 */
#include "player/fists/animated_hand.h"

#include <algorithm>

#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/scene/node.h"
#include "player/motion.h"
#include "player/vacuum/vacuum.h"
#include "rock/game_layers.h"

namespace {

// Of the right arm, in the camera's space.
const Vec3 HoldPos{0.1793526f, -0.351005f, 0.3364587f};
const Vec3 HoldEuler{6.228f, 165.518f, -7.802f};
const Vec3 CarryPos{0, -0.36f, 0.6f};
constexpr float CarryWidth = 0.4f;

/// The share of the screen, beyond each of its edges, that the arm's open end also keeps out of.
constexpr float ScreenMargin = 0.04f;
/// Degrees of widening that the margin covers.
constexpr float FovTolerance = 1;
constexpr int SlideHalvings = 12;
constexpr float WallProbeRadius = 0.03f;
constexpr float WallProbeLead = 0.035f;

Node& Instantiate(const Model& model, const MaterialPtr& material, Node& parent) {
  Node& instance = model.Instantiate(&parent);
  instance.SetLocalPose(Vec3(0), Quat());
  if (material) SetMaterialBelow(instance, material);
  SetCastsShadows(instance, false);
  return instance;
}

bool OnScreen(const Camera& camera, Vec3 point) {
  const Vec3 at = camera.WorldToViewport(point);
  return at.z > camera.nearPlane && std::abs(at.x - 0.5f) < 0.5f + ScreenMargin &&
         std::abs(at.y - 0.5f) < 0.5f + ScreenMargin;
}

}  // namespace

AnimatedHand::AnimatedHand(const Model& model, const MaterialPtr& material, Node& camera, float handSide)
    : cam(camera),
      side(handSide),
      root(cam.AddChild(side > 0 ? "HandR" : "HandL")),
      offset(root.AddChild("Thrust")),
      thick(offset.AddChild("Thickness")),
      pivot(thick.AddChild("Pivot")),
      skeleton(model, Instantiate(model, material, pivot)) {
  // Both steps move the vertices, so they come before the cut ring and the resting fist are
  // measured.
  Place();
  SetThickness(Thickness);
  for (const Vec3& vertex : skeleton.CutRing()) cutRing.push_back(offset.PointToLocal(vertex));
  restFist = cam.PointToLocal(FistFront());
}

void AnimatedHand::SetVisible(bool on) { root.SetActive(on); }

void AnimatedHand::SetSkinVisible(bool on) {
  for (MeshRenderer* renderer : root.AllBelow<MeshRenderer>()) renderer->SetEnabled(on);
}

void AnimatedHand::SetHolding(bool on) {
  holding = on;
  ApplyPose();
}

void AnimatedHand::SetCarrying(bool on) {
  carrying = on;
  ApplyPose();
}

void AnimatedHand::ApplyPose() {
  // Drops a punch under way, so that it does not go on in the new pose.
  stroke = {};
  skeleton.Apply(holding || carrying ? ArmSkeleton::Pose::Gun : ArmSkeleton::Pose::Fist);
}

void AnimatedHand::SetThickness(float factor) {
  // Back to plain first, so that the wrist is measured unscaled and repeated calls do not
  // multiply.
  thick.SetLocalScale(1);
  for (Node* node : {&thick, &pivot}) node->SetLocalPose(Vec3(0), Quat());
  const Vec3 wrist = offset.PointToLocal(skeleton.Wrist());
  const Quat alongHand = FromToRotation(Axis::Forward, offset.DirectionToLocal(skeleton.HandAxis()));

  thick.SetLocalPose(wrist, alongHand);
  thick.SetLocalScale({factor, factor, 1});
  // Undoes the pose of `thick`: a factor of 1 changes nothing, and with others the wrist stays put
  // while the arm widens only across the hand's axis.
  pivot.SetLocalPose(-(Inverse(alongHand) * wrist), Inverse(alongHand));
}

void AnimatedHand::Place() {
  if (holding) {
    root.SetLocalPose(Vacuum::RigPos + Vacuum::AimFix * (HoldPos - Vacuum::RigPos), Vacuum::AimFix * Euler(HoldEuler));
    return;
  }
  const Vec3 position = carrying ? CarryPos + Axis::Right * (CarryWidth / 2) : RestPos;
  const Quat turn = Euler(carrying ? HoldEuler : RestEuler);
  // Mirrors the right arm for the left: x changes sign, and so do the quaternion's y and z. `side`
  // is a factor here, so it must be 1 or -1.
  root.SetLocalPose(position * Vec3(side, 1, 1), Quat(turn.w, turn.x, turn.y * side, turn.z * side));
}

Vec3 AnimatedHand::RestFist() const { return cam.PointToWorld(restFist); }

AnimatedHand::WorldPose AnimatedHand::Carry(Vec3 position, Quat rotation) const {
  // Takes a pose in the camera's space and moves it along with the arm. While `offset` is at rest,
  // the result is where the camera alone would put it.
  const Quat toArm = Inverse(root.LocalRotation());
  return {offset.PointToWorld(toArm * (position - root.LocalPosition())), offset.Rotation() * toArm * rotation};
}

AnimatedHand::WorldPose AnimatedHand::GripPose() const {
  return {skeleton.GripPoint(), LookRotation(skeleton.HandAxis(), skeleton.GripAxis())};
}

void AnimatedHand::StartPunch(Vec3 worldTarget, std::function<void()> impact, float interval) {
  onImpact = std::move(impact);
  thrust = Limited(cam.PointToLocal(worldTarget) - restFist, MaxReach);
  // The slide limit depends on the thrust, so the one kept from the last punch is void.
  slideFov.reset();
  stroke = PunchStroke(Length(thrust), interval);
}

float AnimatedHand::SlideMax() {
  const auto* camera = cam.Get<Camera>();
  if (!camera) return 0;
  // A charged punch widens the view while the arm is out, which would bring the open end into sight.
  if (!slideFov || camera->fieldOfView > *slideFov + FovTolerance) {
    slideFov = camera->fieldOfView;
    slideMax = SlideLimit(*camera, thrust);
  }
  // A narrower view keeps the old limit, which still hides the open end.
  return slideMax;
}

float AnimatedHand::SlideLimit(const Camera& camera, Vec3 move) const {
  const float length = Length(move);
  if (length < 1e-4f || cutRing.empty()) return 0;

  const Vec3 direction = cam.DirectionToWorld(move / length);
  // Cancels the present displacement, so that slides are counted from rest even in the middle of a
  // punch.
  const Vec3 backToRest = root.Position() - offset.Position();
  const auto hidden = [&](float slide) {
    const Vec3 shift = backToRest + direction * slide;
    return std::ranges::none_of(cutRing, [&](Vec3 v) { return OnScreen(camera, offset.PointToWorld(v) + shift); });
  };
  if (!hidden(0)) return 0;
  if (hidden(length)) return length;

  // Halves the range between a hidden and a visible slide. Twelve rounds narrow a length of 0.8 to
  // about 0.0002, and the hidden end of that range is returned.
  float safe = 0;
  float seen = length;
  for (int i = 0; i < SlideHalvings; ++i) {
    const float middle = (safe + seen) / 2;
    (hidden(middle) ? safe : seen) = middle;
  }
  return safe;
}

void AnimatedHand::Tick(float dt, float bob, double time) {
  Place();
  const PunchStroke::Frame frame = stroke.Advance(dt);
  const Vec3 reach = thrust * frame.extension;
  // With a reach of 0.8 and a limit of 0.5, the arm slides 0.5 and the skeleton stretches by the
  // other 0.3.
  const Vec3 slid = frame.extension == 0 ? reach : Limited(reach, SlideMax());
  const Vec3 sway(0.003 * std::sin(1.3 * time + side), 0.004 * std::sin(1.7 * time + 2 * side) + bob, 0);
  const Vec3 displacement = slid + extraOffset + sway;

  // Set between the root's rotation and its inverse, `extraEuler` turns the arm around the
  // camera's axes, not the tilted root's.
  offset.SetLocalRotation(Inverse(root.LocalRotation()) * Euler(extraEuler) * root.LocalRotation());
  Slide(displacement);
  skeleton.Stretch(holding ? Vec3(0) : cam.DirectionToWorld(reach - slid + windUp));
  // The probe needs the fist where slide and stretch have put it, so the push back is a second
  // slide.
  if (const Vec3 back = WallPushBack(); LengthSquared(back) >= 1e-10f) Slide(displacement + back);
  if (holding) return;

  knocker.Tick(skeleton, Busy(), dt);
  // Comes last, so the arm is already in place when the impact runs.
  if (frame.arrived && onImpact) onImpact();
}

void AnimatedHand::Slide(Vec3 displacement) { offset.SetLocalPosition(Inverse(root.LocalRotation()) * displacement); }

Vec3 AnimatedHand::WallPushBack() const {
  const Vec3 toFist = FistFront() + cam.Forward() * WallProbeLead - cam.Position();
  const float distance = Length(toFist);
  if (distance < 1e-4f) return Vec3(0);
  const auto hit = Physics::SphereCast(cam.Position(), WallProbeRadius, toFist, distance, QueryMask::World);
  // The factor is negative on a hit, which draws the arm back towards the eye: a probe of 0.9 that
  // hits at 0.7 gives 0.2 back.
  return hit ? cam.DirectionToLocal(toFist / distance) * (hit->distance - distance) : Vec3(0);
}
