#pragma once

#include <vector>

#include "platform/core/math.h"

class DebrisPool;
struct PunchAim;
struct PunchResult;

/// What sets one punch apart from a plain one.
struct Swing {
  /// Multiplies the damage.
  float mult = 1;
  /// Empty for the usual footprint.
  std::vector<IVec2> pattern;
  int extraDepth = 0;
  float extraShake = 0;
};

/// What a charged punch still has to dig once it has landed.
struct Crater {
  /// 0..1.
  float power = 0;
  bool perfect = false;
};

/// Lands blows on rock, and lets the player see, hear and read what they did. Every aim must have a wall.
class RockStriker {
 public:
  PunchResult Strike(const PunchAim& aim, const Swing& swing, float damage, DebrisPool* debris);
  /// False when the rock is too hard for one.
  static bool Dig(const Crater& crater, const PunchAim& aim, Vec3 direction, float damage, DebrisPool* debris);
  /// Once a frame: tells the rock's shader how to shudder around the last hit.
  void PublishShudder() const;

 private:
  void ShowCrack(const PunchAim& aim, const Swing& swing, const PunchResult& result, float damage);
  void ShowSteel(const PunchAim& aim, const PunchResult& result);
  /// The rock's toasts share one limit.
  bool ToastDue();

  double nextToast = 0;
  /// In real time.
  double hitAt = -9;
  float hitForce = 0;
};
