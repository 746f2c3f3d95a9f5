#include "rock/walls/rock_generator.h"

#include <algorithm>

#include "platform/core/noise.h"
#include "platform/system/tasks.h"
#include "rock/walls/voxel_wall.h"

namespace {

/// Obsidian has no layer of its own: it is whatever lies behind the last one.
constexpr int LastLayered = RockLayers::Basalt;
/// Cells that the boundary between two layers strays either way.
constexpr float BoundaryWave = 2;
constexpr float WaveFrequency = 0.11f;
/// Half the prison cell's width in cells.
constexpr int CellHalf = 24;
/// Three noises of 0..1 must add up to more than this inside a boulder.
constexpr float BoulderCut = 2.2f;
constexpr float BoulderFrequency = 0.16f;
constexpr int BoulderMinDepth = 4;
/// Less work than this is not worth starting a thread for.
constexpr int ValuesPerBatch = 16384;
constexpr int SlabsPerBatch = 12;

/// A value for each place of a rectangle, worked out once and across the cores.
template <class T>
class Table {
 public:
  template <class ValueAt>
  Table(int columns, int rows, ValueAt valueAt) : width(columns), values(static_cast<std::size_t>(columns) * rows) {
    ParallelFor(rows, ValuesPerBatch / columns + 1, [&](int row) {
      for (int column = 0; column < width; ++column) values[row * width + column] = valueAt(column, row);
    });
  }

  const T& At(int column, int row) const { return values[row * width + column]; }

 private:
  int width;
  std::vector<T> values;
};

/// For each tier, the depth from which its rock and all softer rock has ended.
using LayerEnds = std::array<std::int16_t, LastLayered + 1>;

Bounds WorldExtent() {
  Bounds world;
  for (const VoxelWall* wall : VoxelWall::All) world.Enclose(wall->WorldBounds());
  return world;
}

/// The wall's cells without the faces along x and z that lie on the edge of the world.
CellBox InsideSteel(const VoxelWall& wall) {
  constexpr float Tolerance = VoxelWall::VoxelSize / 2;
  const Bounds world = WorldExtent();
  const Bounds own = wall.WorldBounds();
  CellBox inside{IVec3(0), wall.Size() - 1};
  for (const int axis : {0, 2}) {
    if (std::abs(own.min[axis] - world.min[axis]) < Tolerance) ++inside.min[axis];
    if (std::abs(own.max[axis] - world.max[axis]) < Tolerance) --inside.max[axis];
  }
  return inside;
}

class RockGenerator {
 public:
  RockGenerator(const VoxelWall& wall, std::span<const int> layers, float seedOffset)
      : thickness(layers),
        seed(seedOffset),
        size(wall.Size()),
        origin(RoundToInt(wall.Position() / VoxelWall::VoxelSize)),
        deepAlongZ(wall.DepthAxis() == 2),
        roomFace(wall.DepthIndex(0)),
        insideSteel(InsideSteel(wall)),
        layerEnds(deepAlongZ ? size.x : size.z, size.y, [&](int across, int y) { return LayerEndsAt(across, y); }),
        planeXY(size.x, size.y, [&](int x, int y) { return Perlin(Scaled(0, x) + seed * 3.1f, Scaled(1, y) + 11.7f); }),
        planeYZ(size.y, size.z, [&](int y, int z) { return Perlin(Scaled(1, y) + seed * 1.7f, Scaled(2, z) + 4.3f); }),
        planeZX(size.x, size.z, [&](int x, int z) { return Perlin(Scaled(2, z) + 8.9f, Scaled(0, x) + seed * 2.3f); }) {
  }

  int TierAt(IVec3 v) const {
    if (!insideSteel.Contains(v)) return RockLayers::Bedrock;
    const int depth = CellDepth(v);
    const int tier = LayerAt(v, depth);
    const bool takesBoulders = tier > RockLayers::Concrete && tier <= LastLayered && depth >= BoulderMinDepth;
    return takesBoulders && Boulder(v) ? NextRock(tier) : tier;
  }

 private:
  int Thickness(int tier) const { return tier < std::ssize(thickness) ? thickness[tier] : 0; }
  float Scaled(int axis, int index) const { return static_cast<float>(origin[axis] + index) * BoulderFrequency; }

  float Wave(int tier, int across, int y) const {
    // The face's two axes follow the depth axis in the order x, y, z.
    const Vec2 face = deepAlongZ ? Vec2(origin.x + across, origin.y + y) : Vec2(origin.y + y, origin.z + across);
    const auto t = static_cast<float>(tier);
    const float noise =
        Perlin(seed + (t * 17.3f + face.x * WaveFrequency), seed * 0.7f + (t * 5.1f + face.y * WaveFrequency));
    return (noise - 0.5f) * 2 * BoundaryWave;
  }

  LayerEnds LayerEndsAt(int across, int y) const {
    LayerEnds ends{};
    float sum = 0;
    for (int tier = 1; tier <= LastLayered; ++tier) {
      ends[tier] = ends[tier - 1];
      if (Thickness(tier) < 1) continue;
      sum += static_cast<float>(Thickness(tier));
      const int end = std::clamp<int>(CeilToInt(sum + Wave(tier, across, y)), ends[tier], INT16_MAX);
      ends[tier] = static_cast<std::int16_t>(end);
    }
    return ends;
  }

  /// Beside the prison cell rock is as deep as it is far sideways, so that the layers bend around the corners.
  int CellDepth(IVec3 v) const {
    const int across = deepAlongZ ? origin.x + v.x : origin.z + v.z;
    const int behindFace = std::abs((deepAlongZ ? v.z : v.x) - roomFace);
    return std::max({behindFace, across - CellHalf, -CellHalf - 1 - across});
  }

  int LayerAt(IVec3 v, int depth) const {
    const LayerEnds& ends = layerEnds.At(deepAlongZ ? v.x : v.z, v.y);
    int tier = RockLayers::Obsidian;
    while (tier > RockLayers::Concrete && depth < ends[tier - 1]) --tier;
    return tier;
  }

  bool Boulder(IVec3 v) const {
    return (planeXY.At(v.x, v.y) + planeYZ.At(v.y, v.z)) + planeZX.At(v.x, v.z) > BoulderCut;
  }

  int NextRock(int tier) const {
    int next = tier + 1;
    while (next <= LastLayered && Thickness(next) < 1) ++next;
    return next;
  }

  std::span<const int> thickness;
  float seed;
  IVec3 size;
  /// The world cell of the wall's first cell.
  IVec3 origin;
  bool deepAlongZ;
  int roomFace;
  CellBox insideSteel;
  Table<LayerEnds> layerEnds;
  Table<float> planeXY;
  Table<float> planeYZ;
  Table<float> planeZX;
};

}  // namespace

VoxelGrid GenerateRock(const VoxelWall& wall, std::span<const int> thickness, float seed) {
  const RockGenerator generator(wall, thickness, seed);
  const IVec3 size = wall.Size();
  const auto slabCells = static_cast<std::size_t>(size.x) * size.y;
  std::vector<std::uint8_t> tiers(slabCells * size.z);
  ParallelFor(size.z, SlabsPerBatch, [&](int z) {
    std::uint8_t* cell = &tiers[slabCells * z];
    const CellBox slab{{0, 0, z}, {size.x - 1, size.y - 1, z}};
    slab.ForEach([&](IVec3 v) { *cell++ = static_cast<std::uint8_t>(generator.TierAt(v)); });
  });
  return {size, std::move(tiers)};
}
