/*
 * Looks worlds up by index or by id. The hand-made ones are built on first use and shared from
 * then on, while a generated one is made anew from the seed in its id at each `Find`. `Find` asks
 * `Knows` first, so a malformed id never reaches the generator.
 */
#include "world/definition/worlds.h"

#include <fmt/core.h>

#include <algorithm>

#include "world/definition/hand_made/world_draft.h"
#include "world/definition/room_template.h"
#include "world/definition/world_gen.h"

namespace Worlds {
namespace {

const std::vector<WorldDefPtr>& Table() {
  using namespace HandMade;
  static const std::vector<WorldDefPtr> list{CellBlock(), Quarry(),     Solitary(), Twins(),       Flooded(),
                                             Forger(),    NightShift(), LongWay(),  Strongrooms(), LastMan()};
  return list;
}

}  // namespace

int Count() { return static_cast<int>(Table().size()); }

WorldDefPtr Get(int index) { return Table()[std::clamp(index, 0, Count() - 1)]; }

bool Knows(std::string_view id) {
  // The id must survive being read and written back: "gen-x" yields seed 0, becomes "gen-0" and is
  // refused.
  if (WorldGen::IsGenerated(id)) return fmt::format("{}{}", WorldGen::Prefix, WorldGen::SeedOf(id)) == id;
  return std::ranges::count(Table(), id, &WorldDef::id) > 0 || Test()->id == id;
}

WorldDefPtr Find(std::string_view id) {
  if (!Knows(id)) return nullptr;
  if (WorldGen::IsGenerated(id)) return WorldGen::Make(WorldGen::SeedOf(id));
  const auto listed = std::ranges::find(Table(), id, &WorldDef::id);
  // `Knows` has passed the id, so one that is not in the table can only be the test world's.
  return listed != Table().end() ? *listed : Test();
}

WorldDefPtr Test() {
  static const WorldDefPtr test = HandMade::TestSite();
  return test;
}

Vec3 Centre(const RoomPlacement& room) {
  const RoomTemplate* shape = RoomTemplate::Get(room.templateId);
  return shape ? room.at.Local(shape->LocalBounds().Center()) : room.at.World();
}

}  // namespace Worlds
