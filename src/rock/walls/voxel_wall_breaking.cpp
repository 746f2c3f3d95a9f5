#include <algorithm>
#include <limits>

#include "game/progress/achievements.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/collapse.h"
#include "rock/walls/voxel_wall.h"

namespace {

/// Hit points, or surplus damage, of no more than this count as none.
constexpr float Negligible = 0.0001f;
/// The most cells that a punch carries on behind the first, unless it strikes straight into the wall.
constexpr int SideDepth = 2;
/// Resting cubes this near to a cell that goes may have lain on it.
constexpr float WakeRadius = 0.2f;
constexpr float BlastWakeMargin = 0.25f;

/// Throws the cubes straight out of the hole. Each is kicked aside only once it is clear of the rim, or they would jam.
void LaunchOut(const VoxelWall& wall, std::span<const IVec3> cells, IVec3 center, Vec3 out, float launch,
               DebrisPool& debris) {
  constexpr float RimClearance = 0.075f;
  float front = std::numeric_limits<float>::lowest();
  for (const IVec3& cell : cells) front = std::max(front, Dot(wall.VoxelCenter(cell), out));

  for (const IVec3& cell : cells) {
    const Vec3 at = wall.VoxelCenter(cell);
    const Vec3 offset = at - wall.VoxelCenter(center);
    const Vec3 aside = Normalized(offset - out * (Dot(offset, out) / LengthSquared(out)));
    const float speed = Random::Range(VoxelWall::LaunchSpeed[0], VoxelWall::LaunchSpeed[1]) * launch;
    const Vec3 velocity = out * speed + Random::InUnitBall() * 0.06f;
    Vec3 kick = aside * Random::Range(0, 0.2f);
    kick += Axis::Up * Random::Range(0, 0.15f);
    kick += Random::InUnitBall() * 0.08f;
    const float kickAfter = (front - Dot(at, out) + RimClearance) / speed + Time::PhysicsStep;
    debris.SpawnNextStep(at + out * 0.02f, velocity, wall.TierOf(cell), kick, kickAfter);
  }
}

void SpawnLoose(const VoxelWall& wall, std::span<const IVec3> cells, DebrisPool& debris) {
  for (const IVec3& cell : cells) {
    debris.WakeInSphere(wall.VoxelCenter(cell), WakeRadius);
    debris.SpawnNextStep(wall.VoxelCenter(cell), Random::InUnitBall() * 0.12f, wall.TierOf(cell));
  }
}

/// Cubes near the centre fly fastest.
Vec3 BlastVelocity(Vec3 fromCentre, float radius) {
  const float distance = Length(fromCentre);
  const Vec3 direction = distance > 0.001f ? fromCentre / distance : Random::OnUnitSphere();
  return direction * Random::Range(1.5f, 3.2f) * (1.2f - distance / radius) + Axis::Up * 0.8f;
}

}  // namespace

/// What one punch or blast does to one wall.
class VoxelWall::Breakage {
 public:
  explicit Breakage(VoxelWall& struck) : wall(struck) {}

  /// Damages a solid cell. Returns the part of the damage that it could not take, which is none unless it breaks.
  float Strike(IVec3 v, float damage) {
    const int tier = wall.grid.Tier(v);
    if (tier == Bedrock) {
      ++result.bedrock;
      return 0;
    }
    result.hardestTier = std::max(result.hardestTier, std::min(tier, MaxTier));

    const float left = wall.grid.Hp(v) - damage;
    const bool holds = left > Negligible;
    wall.grid.SetHp(v, holds ? left : 0);
    wall.MarkDirty(v);
    if (holds) {
      ++result.cracked;
      return 0;
    }
    wall.BreakEdge(v);
    broken.push_back(v);
    return -left;
  }

  /// Drops what has lost its support and brings the chunks up to date.
  void Collapse() {
    loose = wall.DropUnsupported(broken);
    wall.FlushDirty();
  }

  PunchResult Report() {
    int hardestBroken = 0;
    for (const IVec3& v : broken) hardestBroken = std::max(hardestBroken, wall.grid.Tier(v));
    if (!broken.empty()) Achievements::OnRockBroken(hardestBroken);
    result.broken = static_cast<int>(broken.size() + loose.size());
    return result;
  }

  std::span<const IVec3> Broken() const { return broken; }
  std::span<const IVec3> Loose() const { return loose; }

 private:
  VoxelWall& wall;
  PunchResult result;
  std::vector<IVec3> broken;
  std::vector<IVec3> loose;
};

std::vector<IVec3> VoxelWall::DropUnsupported(std::span<const IVec3> broken) {
  std::vector<IVec3> lumps = FindUnsupported(*this, broken);
  for (const IVec3& v : lumps) Remove(v);
  return lumps;
}

VoxelWall::PunchResult VoxelWall::Punch(IVec3 center, Vec3 normal, DebrisPool* debris, const Blow& blow) {
  const IVec3 out = RoundToInt(normal);
  const float grip = blow.fist > 0 ? blow.fist : blow.damage;
  const int penetrate = std::max(out == TowardRoom() ? blow.penetrate : std::min(blow.penetrate, SideDepth), 0);

  Breakage breakage(*this);
  for (IVec3 cell : GetPunchFootprint(center, normal, blow.pattern)) {
    float damage = blow.damage;
    for (int depth = 0; depth <= penetrate && Solid(cell); ++depth, cell -= out) {
      damage = breakage.Strike(cell, Grips(grip, grid.Tier(cell)) ? damage : damage * UnderGrip);
      if (damage <= Negligible) break;
    }
  }
  breakage.Collapse();

  if (debris) {
    for (const IVec3& cell : breakage.Broken()) debris->WakeInSphere(VoxelCenter(cell), WakeRadius);
    SpawnLoose(*this, breakage.Loose(), *debris);
    LaunchOut(*this, breakage.Broken(), center, Vec3(out), blow.launch, *debris);
  }
  return breakage.Report();
}

VoxelWall::PunchResult VoxelWall::Blast(Vec3 centre, float radius, float damage, DebrisPool* debris, float dust) {
  PunchResult total;
  for (VoxelWall* wall : All) {
    if (DistanceSquared(centre, wall->WorldBounds().ClosestPoint(centre)) > radius * radius) continue;
    const PunchResult part = wall->BlastHere(centre, radius, damage, debris, dust);
    total.broken += part.broken;
    total.cracked += part.cracked;
    total.bedrock += part.bedrock;
    total.hardestTier = std::max(total.hardestTier, part.hardestTier);
  }
  return total;
}

VoxelWall::PunchResult VoxelWall::BlastHere(Vec3 centre, float radius, float damage, DebrisPool* debris, float dust) {
  Breakage breakage(*this);
  grid.Clipped({WorldToVoxel(centre - radius), WorldToVoxel(centre + radius)}).ForEach([&](IVec3 v) {
    if (!Solid(v)) return;
    const float distance = Distance(VoxelCenter(v), centre);
    if (distance <= radius) breakage.Strike(v, (1 - distance / radius) * damage);
  });
  breakage.Collapse();

  if (debris) {
    SpawnLoose(*this, breakage.Loose(), *debris);
    debris->WakeInSphere(centre, radius + BlastWakeMargin);
    for (const IVec3& cell : breakage.Broken()) {
      if (dust > 0 && Random::Value() < dust) continue;
      const Vec3 at = VoxelCenter(cell);
      debris->SpawnNextStep(at, BlastVelocity(at - centre, radius), TierOf(cell));
    }
  }
  return breakage.Report();
}
