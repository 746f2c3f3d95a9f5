#include "world/building/scatter.h"

#include <fmt/core.h>

#include <algorithm>

#include "player/treasure/valuable.h"
#include "rock/walls/voxel_wall.h"
#include "world/building/treasures.h"
#include "world/building/world_builder.h"
#include "world/definition/room_template.h"
#include "world/definition/seeded_random.h"
#include "world/definition/world_check.h"

namespace {

struct Quota {
  int finds;
  /// How far along the wall they may lie.
  float half;
};

constexpr Quota ScatterLongWall{46, 29.3f};
constexpr Quota ScatterShortWall{18, 2.6f};
constexpr int TriesPerFind = 12;

constexpr float MinGap = 0.75f;
constexpr float RoomGap = 0.4f;
constexpr float DoorGap = 1.8f;

constexpr float MinDepth = 0.375f;
constexpr float MinCrownDepth = 1.5f;
constexpr float DepthRange = 25.875f;
/// Above 1, so that finds lie thicker near the cell.
constexpr float DepthCurve = 1.6f;

std::string_view DrawTitle(SeededRandom& random) {
  const double u = random.NextDouble();
  if (u < 0.45) return TreasureTitle::PocketWatch;
  return u < 0.83 ? TreasureTitle::GoldBar : TreasureTitle::Crown;
}

/// One try's numbers, as the seed draws them in turn.
struct Draw {
  std::string_view title;
  float depth;
  /// Unset when the depth is too shallow for the title, and the try stops there.
  std::optional<std::pair<double, double>> alongAndHeight;
};

Draw NextDraw(SeededRandom& random) {
  Draw draw{DrawTitle(random), std::pow(random.NextFloat(), DepthCurve) * DepthRange + MinDepth, std::nullopt};
  if (draw.title == TreasureTitle::Crown && draw.depth < MinCrownDepth) return draw;
  const double along = random.NextDouble();
  draw.alongAndHeight = {along, random.NextDouble()};
  return draw;
}

Quota QuotaOf(Side side) { return IsLongWall(side) ? ScatterLongWall : ScatterShortWall; }

WallSpot SpotOf(const Draw& draw, Side side) {
  const float half = QuotaOf(side).half;
  const auto [along, height] = *draw.alongAndHeight;
  // Unlike the depth these two are reckoned in double precision, and only their result is rounded to a float.
  return {side, WallSpot::Snap(static_cast<float>(-half + 2 * half * along)),
          WallSpot::Snap(static_cast<float>(height * 2 + 0.25)), WallSpot::Snap(draw.depth)};
}

SeededRandom RandomOf(const WorldDef& world) { return SeededRandom(RoundToInt(world.seed * 1000) + 17); }

bool IsPlainRock(Vec3 point) {
  const auto [wall, voxel] = VoxelWall::At(point);
  return wall && wall->Solid(voxel) && wall->TierOf(voxel) <= VoxelWall::MaxTier && !wall->IsRoomEdge(voxel);
}

/// Samples the rock in and around the pocket that a find would need.
bool AllRock(const WallSpot& spot) {
  for (const float z : {-0.19f, 0.18f, 0.55f}) {
    for (const float y : {0.06f, 0.27f, 0.48f}) {
      for (const float x : {-0.375f, 0.0f, 0.375f}) {
        if (!IsPlainRock(spot.Local({x, y, z}))) return false;
      }
    }
  }
  return true;
}

/// Of the rock that is broken last on the way to the spot.
int TierBefore(const WallSpot& spot) {
  const auto [wall, voxel] = VoxelWall::At(spot.Local({0, 0.06f, -0.06f}));
  return wall ? wall->TierOf(voxel) : VoxelWall::Concrete;
}

class Scatterer {
 public:
  Scatterer(const WorldDef& world, const Treasures& table) : treasures(table), random(RandomOf(world)) {
    for (const ValuablePlacement& valuable : world.valuables) taken.push_back(valuable.at.World());
    for (const RoomPlacement& room : world.rooms) {
      if (RoomTemplate::Get(room.templateId)) rooms.push_back(WorldCheck::RoomBounds(room).Grown(RoomGap));
    }
    if (world.door) door = world.door->PointAt(29.5f) + Axis::Up;
  }

  std::vector<Valuable*> Run() {
    for (const Side side : AllSides) {
      const Quota quota = QuotaOf(side);
      int placed = 0;
      for (int tries = 0; tries < quota.finds * TriesPerFind && placed < quota.finds; ++tries) {
        if (TryPlace(side)) ++placed;
      }
    }
    return std::move(finds);
  }

 private:
  bool TryPlace(Side side) {
    const Draw draw = NextDraw(random);
    if (!draw.alongAndHeight) return false;
    const std::string_view title = draw.title;
    const WallSpot spot = SpotOf(draw, side);
    const Vec3 middle = spot.Local({0, 0.2f, 0.2f});
    if (Crowded(middle) || !AllRock(spot)) return false;
    const int tier = TierBefore(spot);
    const Treasures::Kind* kind = treasures.Find(title);
    Valuable* find = kind ? Treasures::Bury(*kind, spot) : nullptr;
    if (!find) return false;

    find->value = WorldBuilder::ScatterBase(title) * VoxelWall::TierFinds(tier);
    find->saveId = fmt::format("{}{}", FindIdPrefix, finds.size());
    finds.push_back(find);
    taken.push_back(middle);
    return true;
  }

  bool Crowded(Vec3 point) const {
    return (door && Distance(point, *door) < DoorGap) ||
           std::ranges::any_of(rooms, [&](const Bounds& room) { return room.Contains(point); }) ||
           std::ranges::any_of(taken, [&](Vec3 other) { return DistanceSquared(point, other) < MinGap * MinGap; });
  }

  const Treasures& treasures;
  SeededRandom random;
  std::vector<Vec3> taken;
  std::vector<Bounds> rooms;
  std::optional<Vec3> door;
  std::vector<Valuable*> finds;
};

}  // namespace

std::vector<Valuable*> Scatter(const WorldDef& world, const Treasures& treasures) {
  return Scatterer(world, treasures).Run();
}

std::vector<WallSpot> ScatterSpots(const WorldDef& world, std::string_view title) {
  // Which side a try is for hangs on how the rock took the earlier ones, so each is taken for every side.
  int tries = 0;
  for (const Side side : AllSides) tries += QuotaOf(side).finds * TriesPerFind;
  SeededRandom random = RandomOf(world);
  std::vector<WallSpot> spots;
  for (; tries > 0; --tries) {
    const Draw draw = NextDraw(random);
    if (!draw.alongAndHeight || draw.title != title) continue;
    for (const Side side : AllSides) spots.push_back(SpotOf(draw, side));
  }
  return spots;
}
