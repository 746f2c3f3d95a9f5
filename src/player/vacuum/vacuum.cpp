#include "player/vacuum/vacuum.h"

#include <fmt/core.h>

#include "game/progress/progress.h"
#include "game/services/settings.h"
#include "platform/audio/sound_source.h"
#include "platform/core/noise.h"
#include "platform/scene/node.h"
#include "player/controls.h"
#include "player/fists/animated_hand.h"
#include "player/fists/punch_rig.h"
#include "player/motion.h"
#include "player/vacuum/suction_cone.h"
#include "player/vacuum/tank_gauge.h"
#include "player/vacuum/vacuum_gun.h"
#include "ui/hud/hud.h"

namespace {

// How fast the motor's power changes, each second.
constexpr float SpinUp = 5;
constexpr float SpinDown = 3;
constexpr float AudiblePower = 0.01f;
constexpr float SuctionPower = 0.2f;

AnimatedHand* GunHand() { return PunchRig::I ? PunchRig::I->Right() : nullptr; }

float Jitter(float x, float y) { return Perlin(x, y) - 0.5f; }

}  // namespace

Vacuum::Vacuum(Parts vacuumParts) : parts(std::move(vacuumParts)) {}
Vacuum::~Vacuum() = default;

std::string Vacuum::IconName() {
  return I && !I->parts.levelModels.empty() ? fmt::format("vacuum_l{}", I->Model() + 1) : "vacuum";
}

Node& Vacuum::GripRight() const { return gun->GripRight(); }
Node& Vacuum::GripLeft() const { return gun->GripLeft(); }

void Vacuum::OnCreate() {
  I = this;
  gun = std::make_unique<VacuumGun>(Owner(), state);
  if (parts.levelModels.empty()) gun->Build(*parts.gunModel, parts.gunMaterial, std::nullopt);
  SetModel(0);

  loop = &Owner().Add<SoundSource>();
  loop->clip = parts.loopClip;
  loop->loop = true;
  cone = std::make_unique<SuctionCone>(Owner(), state, *parts.coneMaterial, parts.streakMaterial);
  SetEquipped(false);
}

void Vacuum::SetEquipped(bool on) {
  SetEnabled(on);
  if (gauge) gauge->Owner().SetActive(on);
  gun->SetShown(on);
  cone->SetShown(on);
  state.power = 0;
  loop->Stop();
  loop->volume = 0;
  if (AnimatedHand* hand = GunHand()) hand->extraOffset = hand->extraEuler = Vec3(0);
  suction.ReleaseGrabbed();
}

void Vacuum::SetStats(float newRange, int newCapacity) {
  state.capacity = newCapacity;
  state.flowRate = std::min(static_cast<float>(newCapacity) / Progress::FillSeconds, Progress::MaxFlow);

  const float angle = std::atan2(VacuumState::Radius, newRange) * RadToDeg;
  if (Approximately(newRange, state.range) && Approximately(angle, state.coneAngle)) return;
  state.range = newRange;
  state.coneAngle = angle;
  cone->Reshape();
}

void Vacuum::SetModel(int capacityLevel) {
  const int level = std::min(ModelFor(capacityLevel), static_cast<int>(parts.levelModels.size()) - 1);
  if (level == model) return;
  model = level;
  if (gauge) gauge->Owner().Destroy();
  ModelChanged.Raise(level);
  const bool ownMaterial = level < std::ssize(parts.levelMaterials);
  gun->Build(*parts.levelModels[level], ownMaterial ? parts.levelMaterials[level] : parts.gunMaterial, level);
}

void Vacuum::OnUpdate() {
  if (Time::Scale() == 0) return loop->Pause();
  loop->Resume();

  const bool blowPressed = Controls::Live() && Controls::SecondaryHeld();
  const bool suckPressed = Controls::Live() && Controls::PrimaryHeld() && !blowPressed;
  state.blowing = blowPressed && (Stored() > 0 || suction.InFlight() > 0);
  state.sucking = suckPressed && !Full();
  state.fullWarning = suckPressed && Full();

  SpinMotor();
  ShakeHand();
  gun->ShakeNozzle();
  cone->DriveStreaks();

  const Muzzle muzzle = gun->CurrentMuzzle();
  if (state.sucking && state.power > SuctionPower) {
    suction.Suck(state, muzzle);
  } else {
    suction.ReleaseGrabbed();
  }
  suction.FlyIn(state, muzzle.tip);
  if (blowPressed) {
    blower.Eject(state, muzzle);
  } else {
    blower.EndBurst();
  }
}

void Vacuum::SpinMotor() {
  const bool driven = state.sucking || state.blowing;
  state.power = MoveTowards(state.power, driven ? 1 : 0, (driven ? SpinUp : SpinDown) * Time::Delta());

  loop->volume = 0.3f * state.power * Settings::MachinesVolume();
  loop->pitch = 0.75f + 0.3f * state.power;
  if (state.power <= AudiblePower) {
    loop->Stop();
  } else if (!loop->Playing()) {
    loop->Play();
  }
}

void Vacuum::ShakeHand() const {
  AnimatedHand* hand = GunHand();
  if (!hand) return;
  const float strength = state.power * (state.blowing ? 1.6f : 1);
  const float recoil = state.blowing ? 0.02f : 0.012f;
  hand->extraOffset =
      Vec3(Jitter(NoiseTime(38), 0.3f) * 0.006f, Jitter(1.7f, NoiseTime(41)) * 0.006f, -recoil) * strength;
  hand->extraEuler =
      Vec3(Jitter(NoiseTime(33), 4.1f) * 2.2f, Jitter(8.2f, NoiseTime(29)) * 1.6f, Jitter(NoiseTime(36), 9.9f) * 2.4f) *
      strength;
}

void Vacuum::OnLateUpdate() {
  gun->Place(GunHand());
  const Muzzle muzzle = gun->CurrentMuzzle();
  cone->Place(muzzle);
  ShaderGlobals::Set("_VacuumTipPos", Vec4(muzzle.tip, 0));

  if (!gauge && Hud::Canvas()) gauge = TankGauge::Create(*Hud::Canvas(), Model());
  if (gauge) gauge->Show(state);
}
