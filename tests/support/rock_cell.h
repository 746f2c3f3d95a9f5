#pragma once

#include <span>

#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"
#include "support/harness.h"

/// The prison cell with its debris pool and nobody in it. A wall has no rock until it is asked for some.
class RockCell : public Harness {
 public:
  /// Concrete right through to the steel.
  static constexpr std::array<int, 2> AllConcrete{0, 999};
  /// The north wall's cell at eye height, straight ahead of the origin, and that wall's normal.
  static inline const IVec3 Ahead{240, 12, 0};
  static inline const Vec3 Out{0, 0, -1};

  /// A frame is one physics step.
  RockCell();
  ~RockCell();

  /// Generates and builds the north wall.
  VoxelWall& BuildNorth(std::span<const int> layers = AllConcrete);
  static VoxelWall& North() { return *VoxelWall::All.front(); }
  static DebrisPool& Pool() { return *DebrisPool::I; }
  /// Digs from `Ahead` into the north wall, floor to ceiling, about 2 m wide and with sides as rough as fists leave.
  static void DigRaggedTunnel(int depthInCells);

  /// Steps until no cube moves. False when some still do after that many seconds.
  [[nodiscard]] bool RunUntilAtRest(double seconds);
};
