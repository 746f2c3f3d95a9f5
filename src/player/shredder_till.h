#pragma once

#include <cstdint>
#include <string>

#include "platform/core/math.h"

class Node;
class Valuable;

/// The shredder's money: it pays at once, and gathers the payments into a few popups.
class ShredderTill {
 public:
  /// `worth` is the cube's value before the shredder takes its cut.
  void PayForCube(Vec3 at, float worth);
  void PayForTreasure(const Valuable& treasure);
  /// Shows, above the machine, whatever has gathered for long enough.
  void Announce(const Node& machine);

 private:
  void AnnounceTreasures(Vec3 at);

  /// The fraction of a dollar still owed.
  float payCarry = 0;
  int pendingPay = 0;
  double payAt = 0;
  std::int64_t payFrame = -1;

  int treasureSum = 0;
  int treasureCount = 0;
  double treasureAt = 0;
  std::string treasureTitle;
};
