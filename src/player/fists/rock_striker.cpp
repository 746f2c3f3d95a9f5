/*
 * Delivers punches and craters to the voxel wall and turns the counts that come back into sounds,
 * sparks, toasts, achievements and statistics. Strike handles an ordinary blow and records when
 * and how hard the rock last cracked; PublishShudder passes that record on to the shader. Dig
 * works from the same kind of aim but touches no state of the striker, and clears its hole with
 * two overlapping blasts.
 */
#include "player/fists/rock_striker.h"

#include <algorithm>

#include "game/progress/achievements.h"
#include "game/run/stats.h"
#include "game/services/loc.h"
#include "game/services/sfx.h"
#include "platform/core/time.h"
#include "platform/render/material.h"
#include "player/fists/punch_aim.h"
#include "rock/rock_fx.h"
#include "rock/walls/voxel_wall.h"
#include "ui/hud/hud.h"

namespace {

/// How many cells deep a plain punch can break.
constexpr int Penetration = 7;
/// How long cracked rock shudders.
constexpr float HitTime = 0.22f;
constexpr float ToastInterval = 4;

/// A crater's damage in plain punches, and its radius in cells.
constexpr float CraterDamage = 8;
constexpr float MinCrater = 4;
constexpr float MaxCrater = 6.5f;

float FootprintRadius(const Swing& swing) {
  const auto cells = static_cast<float>((swing.pattern.empty() ? VoxelWall::PunchPattern : swing.pattern).size());
  // The radius of a disc with the same area as the pattern, plus a margin of 0.8 cells: 9 cells
  // give 1.69 + 0.8 = 2.49 cells.
  return (std::sqrt(cells / Pi) + 0.8f) * VoxelWall::VoxelSize;
}

}  // namespace

PunchResult RockStriker::Strike(const PunchAim& aim, const Swing& swing, float damage, DebrisPool* debris) {
  // Read before the punch, which may break this very cell.
  const int tier = aim.wall->TierOf(aim.cell);
  const PunchResult result = aim.wall->Punch(aim.cell, aim.AxisNormal(), debris,
                                             {.damage = damage * swing.mult,
                                              .pattern = swing.pattern,
                                              .penetrate = Penetration + swing.extraDepth,
                                              .launch = 1 + 0.3f * swing.extraShake,
                                              .fist = damage});
  Stats::CubesBroken += result.broken;
  if (result.broken > 0) Sfx::Play(SfxId::Break, aim.point, Clamp01(static_cast<float>(result.broken) / 18 + 0.45f));
  if (result.cracked > 0) ShowCrack(aim, swing, result, damage);
  if (result.bedrock > 0) ShowSteel(aim, result);
  // Grip depends on the plain damage, without the swing's multiplier. ToastDue comes last because
  // asking it uses up the turn.
  if (!VoxelWall::Grips(damage, tier) && ToastDue()) {
    Hud::I->ShowToast(Loc::T("rock.too_hard"), Loc::F("rock.needs_power", VoxelWall::TierNeed(tier)));
  }
  return result;
}

void RockStriker::ShowCrack(const PunchAim& aim, const Swing& swing, const PunchResult& result, float damage) {
  const int hardest = std::max(result.hardestTier, 1);
  hitAt = Time::UnscaledNow();
  hitForce = Lerp(0.65f, 1.f, damage * swing.mult / VoxelWall::TierHp(hardest));
  ShaderGlobals::Set("_HitPos", Vec4(aim.point, FootprintRadius(swing)));

  const int tier = aim.wall->TierOf(aim.cell);
  // By now the cell may have been broken and have no usable tier, in which case the hardest tier
  // that was hit stands in.
  RockFx::Knock(aim.point, aim.AxisNormal(), tier >= 1 && tier <= VoxelWall::MaxTier ? tier : hardest, hitForce);
  const float pitch = 0.75f - 0.035f * static_cast<float>(result.hardestTier);
  Sfx::Play(SfxId::Clack, aim.point, result.broken == 0 ? 1 : 0.6f, pitch);
}

void RockStriker::ShowSteel(const PunchAim& aim, const PunchResult& result) {
  const bool onlySteel = result.broken == 0 && result.cracked == 0;
  RockFx::Sparks(aim.point, aim.AxisNormal(), onlySteel ? 22 : 8);
  if (!onlySteel) return;
  Sfx::Play(SfxId::Metal, aim.point);
  Achievements::OnSteelHit();
  if (ToastDue()) Hud::I->ShowToast(Loc::T("rock.steel"), Loc::T("rock.no_way"));
}

// A true answer also starts the next wait, so ask only when a toast will follow at once.
bool RockStriker::ToastDue() {
  if (Time::Now() <= nextToast) return false;
  nextToast = Time::Now() + ToastInterval;
  return Hud::I != nullptr;
}

void RockStriker::PublishShudder() const {
  const auto age = static_cast<float>(Time::UnscaledNow() - hitAt);
  ShaderGlobals::Set("_HitShake", Vec4(age < HitTime ? hitForce : 0, age, 0, 0));
}

bool RockStriker::Dig(const Crater& crater, const PunchAim& aim, Vec3 direction, float damage, DebrisPool* debris) {
  const int tier = aim.wall->TierOf(aim.cell);
  if (tier > VoxelWall::MaxTier || !VoxelWall::Grips(damage, tier)) return false;

  const float force = crater.power * damage * CraterDamage;
  const float hp = VoxelWall::TierHp(tier);
  // Each doubling of force over hit points adds 0.7 cells: a ratio of 8 gives 4 + 2.1 = 6.1 cells,
  // and 16 would give 6.8 but is capped at 6.5. An imperfect release keeps three quarters of that.
  const float cells = std::min(MinCrater + 0.7f * std::log2(std::max(force / hp, 1.f)), MaxCrater);
  const float radius = cells * VoxelWall::VoxelSize * (crater.perfect ? 1 : 0.75f);

  // A bowl, and a smaller pocket behind it along the line of the punch.
  const auto blast = [&](float depth, float size) {
    const Vec3 centre = aim.point + direction * (depth * radius);
    // The floor of twice the struck tier's hit points keeps a weak charge from leaving that tier
    // standing.
    Stats::CubesBroken += VoxelWall::Blast(centre, size * radius, std::max(force, 2 * hp), debris, 0).broken;
  };
  blast(0.35f, 1);
  // The pocket spans 0.5 to 2 radii along the punch, so it overlaps the bowl, which ends at 1.35.
  blast(1.25f, 0.75f);

  RockFx::Blast(aim.point, aim.normal, radius, std::max(tier, 1));
  Sfx::Play(SfxId::Break, aim.point, 1, 0.5f);
  Sfx::Play(SfxId::Punch, aim.point, 1, 0.4f);
  return true;
}
