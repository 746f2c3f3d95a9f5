#include "rock/walls/collapse.h"

#include <unordered_map>

#include "rock/walls/voxel_wall.h"

namespace {

/// A lump of this many cells stands whatever it touches.
constexpr int SupportSearch = 6000;
/// A lump needs more cells than this to stand on the floor or hang from the ceiling.
constexpr int SmallLump = 10;

/// The last step is followed first. Heading for the floor finds support in a dozen cells, where a flood that spreads
/// evenly takes thousands.
const std::array<IVec3, 6> FloodSteps{{{0, 1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}}};

class SupportCheck {
 public:
  explicit SupportCheck(const VoxelWall& checked) : wall(checked) {}

  /// Adds the lump around the cell to `loose` if it falls.
  void Check(IVec3 start, std::vector<IVec3>& loose) {
    if (!wall.Solid(start) || !floodOf.try_emplace(wall.Index(start), ++flood).second) return;
    if (!Supported(start)) loose.insert(loose.end(), lump.begin(), lump.end());
  }

 private:
  bool Supported(IVec3 start) {
    lump.clear();
    frontier.assign(1, start);
    bool touching = false;
    while (!frontier.empty()) {
      const IVec3 v = frontier.back();
      frontier.pop_back();
      lump.push_back(v);
      touching = touching || v.y == 0 || v.y == wall.Size().y - 1;
      const auto cells = std::ssize(lump);
      if (wall.Anchored(v) || cells >= SupportSearch || (touching && cells > SmallLump)) return true;
      if (SpreadMeetsHeldRock(v)) return true;
    }
    return false;
  }

  /// An earlier flood that was not supported took its whole lump, so any that this one runs into was.
  bool SpreadMeetsHeldRock(IVec3 from) {
    for (const IVec3& step : FloodSteps) {
      const IVec3 next = from + step;
      if (!wall.Solid(next)) continue;
      const auto [entry, fresh] = floodOf.try_emplace(wall.Index(next), flood);
      if (entry->second != flood) return true;
      if (fresh) frontier.push_back(next);
    }
    return false;
  }

  const VoxelWall& wall;
  /// From cell index to the flood that reached it.
  std::unordered_map<int, int> floodOf;
  int flood = 0;
  std::vector<IVec3> frontier;
  std::vector<IVec3> lump;
};

}  // namespace

std::vector<IVec3> FindUnsupported(const VoxelWall& wall, std::span<const IVec3> broken) {
  SupportCheck check(wall);
  std::vector<IVec3> loose;
  for (const IVec3& cell : broken) {
    for (const IVec3& step : Dirs) check.Check(cell + step, loose);
  }
  return loose;
}
