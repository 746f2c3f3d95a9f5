#include "player/vacuum/blower.h"

#include <algorithm>

#include "game/progress/progress.h"
#include "game/services/sfx.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "rock/debris/debris_pool.h"

namespace {

/// With this many moving cubes the stream thins to a trickle, and with this many it stops.
constexpr int MaxFlying = 800;
constexpr int HardMax = 1200;
constexpr float TrickleRate = 20;

constexpr float BoreRadius = 0.045f;
constexpr int CubesPerWhoosh = 6;

/// Just ahead of the tip, but never beyond a wall that the gun pokes into.
Vec3 ExitPoint(const Muzzle& muzzle) {
  const Vec3 ahead = muzzle.tip + muzzle.direction * 0.12f;
  const auto hit = Physics::Linecast(muzzle.eye, ahead, QueryMask::Solid);
  return hit ? hit->point + hit->normal * 0.1f : ahead;
}

/// A random offset across the direction, of length up to 1.
Vec3 RandomAcross(Vec3 direction) {
  const Vec3 side = Normalized(Cross(direction, Axis::Up));
  const Vec2 disc = Random::InUnitDisc();
  return side * disc.x + Cross(side, direction) * disc.y;
}

}  // namespace

void Blower::Eject(VacuumState& vacuum, const Muzzle& muzzle) {
  std::vector<int>& tank = vacuum.storedTiers;
  if (tank.empty()) return;
  ejectAccum +=
      Time::Delta() * std::min(static_cast<float>(vacuum.capacity) / Progress::EmptySeconds, Progress::MaxBlow);
  if (ejectedThisBurst == 0) ejectAccum = std::max(ejectAccum, 1.f);
  int allowed = Allowance();
  ejectAccum = std::min(ejectAccum, static_cast<float>(allowed + 1));

  const Vec3 exit = ExitPoint(muzzle);
  const float spread = std::tan(0.7f * vacuum.coneAngle * DegToRad);
  for (; ejectAccum >= 1 && allowed > 0 && !tank.empty(); ejectAccum -= 1, --allowed) {
    const Vec3 direction = Normalized(muzzle.direction + RandomAcross(muzzle.direction) * spread);
    const Vec3 velocity = direction * (ejectSpeed * Random::Range(0.85f, 1.15f)) + Axis::Up * 0.5f;
    DebrisPool::I->Spawn(exit + RandomAcross(muzzle.direction) * BoreRadius, velocity, tank.back());
    tank.pop_back();
    if (ejectedThisBurst++ % CubesPerWhoosh == 0)
      Sfx::Play(SfxId::Whoosh, std::nullopt, 0.4f, Random::Range(1.3f, 1.5f));
  }
  if (tank.empty()) ejectAccum = 0;
}

void Blower::EndBurst() {
  ejectAccum = 0;
  ejectedThisBurst = 0;
}

int Blower::Allowance() {
  const int moving = DebrisPool::I->PhysicsCount();
  if (moving < MaxFlying) return MaxFlying - moving;
  if (moving >= HardMax || Time::Now() < nextTrickle) return 0;
  nextTrickle = Time::Now() + 1 / TrickleRate;
  return 1;
}
