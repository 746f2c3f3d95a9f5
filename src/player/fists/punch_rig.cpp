/*
 * Runs the first-person tools and throws the punches. Each frame it settles the tool, then the
 * charge, then plain punches, and moves the arms last. A punch is only aimed when thrown: the arm
 * calls `Impact` on arrival, which aims again, strikes the rock and starts the shake and hit stop.
 * A charged punch also leaves a pending crater for its impact to dig.
 */
#include "player/fists/punch_rig.h"

#include <algorithm>
#include <utility>

#include "game/progress/progress.h"
#include "game/services/sfx.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "player/camera_shake.h"
#include "player/controls.h"
#include "player/explosives/place_tool.h"
#include "player/fists/aim_highlight.h"
#include "player/fists/animated_hand.h"
#include "player/fists/punch_aim.h"
#include "player/player_controller.h"
#include "player/treasure/placer.h"
#include "player/vacuum/vacuum.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"
#include "ui/touch/android_touch_bridge.h"

namespace {

constexpr std::array SlotKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5, Key::Digit6};
constexpr float DoubleClick = 0.3f;
/// A charge released at or below this throws nothing.
constexpr float Fizzle = 0.12f;

constexpr float PlainShake = 0.32f;
constexpr float CrackShake = 0.42f;
constexpr float SteelShake = 0.5f;
/// A hit stop takes at most this share of the time between punches.
constexpr float HitStopShare = 0.08f;
constexpr float CraterStop = 0.09f;
constexpr float CraterKick = 18;

/// The arms bob fully at this speed, at this many radians a second and by this many metres.
constexpr float BobSpeed = 3;
constexpr float BobRate = 9;
constexpr float BobHeight = 0.012f;

// A perfect crater of power 1 strikes 10 times as hard, 4 deeper and two area levels wider, though
// never beyond the upgrade's last level.
Swing ChargedSwing(const Crater& crater) {
  const int area = Progress::Level(UpgradeId::PunchArea) + (crater.perfect ? 2 : 0);
  return {.mult = 1 + 9 * crater.power,
          .pattern = Progress::AreaPattern(std::min(area, Progress::Get(UpgradeId::PunchArea).MaxLevel())),
          .extraDepth = crater.perfect ? 4 : 0,
          .extraShake = 0.25f + 0.45f * crater.power};
}

// Also turns away surfaces that are neither rock nor treasure, which `PunchAim::From` reports.
std::optional<PunchAim> TargetOf(const Node& eye) {
  const auto aim = PunchAim::From(eye);
  return aim && aim->HasTarget() ? aim : std::nullopt;
}

}  // namespace

// Defined here, where `AnimatedHand` is complete, because the arms' unique pointers need that to
// destroy them.
PunchRig::PunchRig() = default;
PunchRig::~PunchRig() = default;

void PunchRig::OnCreate() { I = this; }

void PunchRig::OnStart() {
  if (!rightHandModel || !leftHandModel) {
    Log::Error("The tool rig has no arms");
    // `OnUpdate` uses both arms unchecked, so the rig must not run without them.
    return SetEnabled(false);
  }
  if (armMaterial) {
    // Copied so that the change of queue stays with the arms.
    armMaterial = armMaterial->Copy();
    armMaterial->state.queue = HandsQueue;
  }
  right = std::make_unique<AnimatedHand>(*rightHandModel, armMaterial, Owner(), 1);
  left = std::make_unique<AnimatedHand>(*leftHandModel, armMaterial, Owner(), -1);
  ShowArms();
}

// A hit stop ends in `OnUpdate`, so without this the game could stay slowed.
void PunchRig::OnDisable() { Time::SetScale(1); }

void PunchRig::OnUpdate() {
  const bool live = Controls::Live();
  // The touch press is asked for first, so that it is used up even when the controls are not live.
  const bool clicked = AndroidTouchBridge::ConsumeAttackPressed() || Input::Pressed(MouseButton::Left);
  // Comes before `fistsLive` is worked out, so that changing tools ends a charge in the same
  // frame.
  SelectTool(live);
  if (!live) autoPunch = false;

  const bool fistsLive = live && current == Tool::Hands;
  UpdateCharge(fistsLive);
  if (fistsLive && clicked) ToggleAutoPunchOnDoubleClick();
  PunchIfAsked(fistsLive);

  clock.Tick();
  effects.Tick(Owner(), charge, right->FistFront());
  striker.PublishShudder();
  UpdateHighlight();
  // Impacts are called from here, after the highlight's update, and their hit stop is first
  // counted on the next frame.
  TickArms();
}

bool PunchRig::Has(Tool tool) {
  switch (tool) {
    case Tool::Dynamite: return Progress::Count(ShopItemId::Dynamite) > 0;
    case Tool::C4: return Progress::Count(ShopItemId::C4) > 0;
    case Tool::Treasure: return Placer::I && Placer::I->Count() > 0;
    default: return true;
  }
}

std::vector<PunchRig::Tool> PunchRig::Owned() {
  std::vector<Tool> owned;
  std::ranges::copy_if(Order, std::back_inserter(owned), Has);
  return owned;
}

void PunchRig::SelectTool(bool live) {
  // The last of a tool may have been used up.
  if (!Has(current)) Equip(Tool::Hands);
  for (std::size_t slot = 0; slot < SlotKeys.size(); ++slot) {
    if (!Input::Pressed(SlotKeys[slot]) || PlayerController::OverlayOpen()) continue;
    // Slots count owned tools only, so a missing one moves those after it forward by a key.
    if (const std::vector<Tool> owned = Owned(); slot < owned.size()) Equip(owned[slot]);
  }
  const float wheel = AndroidTouchBridge::ConsumeTool() ? -1 : Input::Wheel();
  if (live && std::abs(wheel) > 0.1f) Equip(Cycle(wheel > 0 ? -1 : 1));
}

PunchRig::Tool PunchRig::Cycle(int by) const {
  const auto slots = std::ssize(Order);
  auto position = std::ranges::find(Order, current) - Order.begin();
  do {
    // Adding the count keeps the remainder from going negative: one step back from 0 gives the
    // last slot. At worst the loop comes round to the current tool, which is owned.
    position = (position + by + slots) % slots;
  } while (!Has(Order[position]));
  return Order[position];
}

void PunchRig::Equip(Tool tool) {
  if (tool == current || !Has(tool)) return;
  current = tool;
  autoPunch = false;
  // A button held through the change must be let go before it can punch.
  waitRelease = true;
  if (vacuum) vacuum->SetEquipped(tool == Tool::Vacuum);
  if (PlaceTool::I) PlaceTool::I->SetEquipped(tool);
  // There may be no arms yet; `OnStart` shows them once they exist.
  if (right) ShowArms();
  ToolChanged.Raise(tool);
}

void PunchRig::ShowArms() {
  const bool holding = current == Tool::Vacuum && vacuum;
  const bool visible = !PlaceTool::IsPlaceTool(current) && current != Tool::Treasure;
  right->SetHolding(holding);
  right->SetVisible(visible);
  // Hidden by its skin alone, since the arm still has to move what it holds.
  right->SetSkinVisible(!holding);
  left->SetVisible(visible && !holding);
}

void PunchRig::UpdateCharge(bool fistsLive) {
  const bool held = Controls::SecondaryHeld() || DebugCharge;
  if (fistsLive && held && !right->Busy() && charge.CanBegin()) {
    autoPunch = false;
    charge.Begin();
  }
  if (!charge.Charging()) return;

  // Lets the arm go without a punch or a cooldown.
  if (!fistsLive || AndroidTouchBridge::ChargeCanceled()) {
    charge.End(*right);
  } else if (held) {
    charge.Hold(*right);
  } else if (const float reached = charge.End(*right); reached > Fizzle) {
    ChargedPunch(reached);
  }
}

void PunchRig::ToggleAutoPunchOnDoubleClick() {
  const auto previous = std::exchange(lastClick, Time::UnscaledNow());
  if (!previous || Time::UnscaledNow() - *previous > DoubleClick) return;
  // Forgets the pair, so that a third quick click begins a new one instead of switching back.
  lastClick.reset();
  autoPunch = !autoPunch;
  Sfx::Play(SfxId::Clack, std::nullopt, 0.5f, autoPunch ? 1.5f : 1.1f);
}

void PunchRig::PunchIfAsked(bool fistsLive) {
  const bool held = Controls::PrimaryHeld();
  if (waitRelease) {
    // The frame of the release is skipped too; punching resumes on the next.
    waitRelease = held;
    return;
  }
  const bool due = Time::UnscaledNow() - lastPunch >= punchInterval;
  if (fistsLive && due && !charge.Charging() && (held || autoPunch)) TryPunch(nextRight, {});
}

void PunchRig::ChargedPunch(float reached) {
  // With nothing in reach the charge is lost, but no cooldown starts.
  if (!TargetOf(Owner())) return;
  const bool perfect = InGreen(reached);
  // Only the green range gives full power. A charge of 0.6 gives 0.45, and from 0.75 up it stays
  // at 0.5625.
  const Crater crater{perfect ? 1 : 0.75f * std::min(reached, 0.75f), perfect};
  pendingCrater = crater;
  TryPunch(true, ChargedSwing(crater));

  charge.StartCooldown(perfect);
  // Dated one interval ahead, so the next plain punch waits for two: 0.8 seconds at an interval of
  // 0.4.
  lastPunch = Time::UnscaledNow() + punchInterval;
  effects.Kick(4 + 10 * crater.power);
  ChargedThrown.Raise();
}

void PunchRig::TryPunch(bool rightFirst, Swing swing) {
  AnimatedHand* arm = rightFirst ? right.get() : left.get();
  // A busy arm passes the punch to the other; with both busy it is dropped.
  if (arm->Busy()) arm = arm == right.get() ? left.get() : right.get();
  if (arm->Busy()) return;
  const auto target = TargetOf(Owner());
  // Nothing has been recorded yet, so a held button tries again on the next frame.
  if (!target) return;

  // Follows the arm that was really used, which may not be the one asked for.
  nextRight = arm == left.get();
  lastPunch = Time::UnscaledNow();
  Sfx::Play(SfxId::Whoosh, std::nullopt, 0.8f);
  // The swing is moved into the callback because it runs on a later frame, when this call's
  // argument is gone.
  auto impact = [this, thrown = std::move(swing)] { Impact(thrown); };
  arm->StartPunch(target->point, std::move(impact), punchInterval);
}

// Takes the pending crater out before anything can return, so that a punch that meets nothing
// doesn't leave it to a later one.
void PunchRig::Impact(const Swing& swing) {
  const auto crater = std::exchange(pendingCrater, std::nullopt);
  // The view may have moved since the punch was thrown: it lands where the highlight is now.
  const auto aim = PunchAim::From(Owner());
  if (!aim) return;
  OnImpact(*aim, swing);
  if (crater && aim->wall) DigCrater(*crater, *aim);
}

void PunchRig::OnImpact(const PunchAim& aim, const Swing& swing) {
  // Rock that only cracks, or steel that holds, shakes the view by a set amount.
  float shakeAmount = PlainShake + swing.extraShake;
  if (aim.wall) {
    const PunchResult result = StrikeRock(aim, swing);
    if (result.broken == 0 && result.cracked > 0) {
      shakeAmount = CrackShake;
    } else if (result.broken == 0 && result.bedrock > 0) {
      shakeAmount = SteelShake;
    }
  }
  Shake(shakeAmount);
  Sfx::Play(SfxId::Punch, aim.point);
  // Keeps quick punches from being mostly pause: at an interval of 0.5 the stop is at most 0.04
  // seconds.
  clock.Begin(std::min(hitStop, HitStopShare * punchInterval));
}

PunchResult PunchRig::StrikeRock(const PunchAim& aim, const Swing& swing) {
  const PunchResult result = striker.Strike(aim, swing, damage, DebrisPool::I.Get());
  // The rock under the highlight may have changed.
  if (highlight) highlight->Invalidate();
  Landed.Raise(result);
  return result;
}

void PunchRig::DigCrater(const Crater& crater, const PunchAim& aim) {
  if (!RockStriker::Dig(crater, aim, Owner().Forward(), damage, DebrisPool::I.Get())) return;
  if (highlight) highlight->Invalidate();
  Shake(0.6f + 0.5f * crater.power);
  // Replaces the stop that `OnImpact` has just begun.
  clock.Begin(CraterStop);
  clock.SlowFor(crater.perfect ? 0.4f : 0.2f);
  effects.Kick(CraterKick);
}

void PunchRig::Shake(float amount) const {
  if (shake) shake->Add(amount);
}

VoxelWall* PunchRig::AimWall() const { return aimWall.Get(); }

void PunchRig::UpdateHighlight() {
  if (!highlight) return;
  const auto aim = current == Tool::Hands ? PunchAim::From(Owner()) : std::nullopt;
  aimWall = aim ? aim->wall : nullptr;
  // Also the case for treasure, which has no wall.
  if (!aimWall) return highlight->Hide();
  aimVoxel = aim->cell;
  highlight->Show(*aimWall, aimVoxel, aim->AxisNormal(), false);
}

void PunchRig::TickArms() {
  // Sets both the rate and the height of the bob: at 1.5 metres a second each is halved.
  const float pace = body ? Clamp01(Length(body->GroundVelocity()) / BobSpeed) : 0;
  bobPhase = Repeat(bobPhase + Time::Delta() * BobRate * pace, 2 * Pi);
  const float bob = pace * std::sin(bobPhase) * BobHeight;
  // Uses the game's own time, so a hit stop slows the arms too. The left arm bobs opposite to the
  // right.
  right->Tick(Time::Delta() * DebugSpeed, bob, Time::Now());
  left->Tick(Time::Delta() * DebugSpeed, -bob, Time::Now());
}
