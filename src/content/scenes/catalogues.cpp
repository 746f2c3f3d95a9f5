/*
 * Two constant tables, one of props and one of treasures, drive both the registering and the
 * loading of models. DefineProps registers a maker under a path built from each row's id or title,
 * and the assembling functions load the same paths, so it has to run before them. They create a
 * node called "Catalogues" and fill its components with one record per row, or with the lantern
 * alone for the title.
 */
#include "content/scenes/catalogues.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "content/models/props/props.h"
#include "platform/scene/node.h"
#include "platform/scene/resources.h"
#include "world/building/treasures.h"
#include "world/definition/room_template.h"
#include "world/definition/world_def.h"
#include "world/dressing/prop_library.h"

namespace {

enum Measured { Width, Height };

// A row's size is a length along its axis: 1.44 is the bedroll's width, while the lantern's 0.5 is
// a height.
struct PropEntry {
  const char* id;
  ModelPtr (*make)();
  Measured axis;
  float size;
  bool collider;
};

constexpr std::array<PropEntry, 9> PropEntries{{
    {"crate", Props::Crate, Height, RoomTemplate::CrateTop, true},
    {"bench", Props::Bench, Height, RoomTemplate::BenchTop, true},
    {"bedroll", Props::Bedroll, Width, 1.44f, false},
    {"skeleton", Props::SittingSkeleton, Height, 0.72f, true},
    {"skeleton_lie", Props::LyingSkeleton, Width, 0.88f, true},
    {"skeleton_slump", Props::SlumpedSkeleton, Height, 0.65f, true},
    {"lantern", Props::Lantern, Height, 0.5f, true},
    {"fluorescent", Props::Fluorescent, Height, 0.13f, false},
    {"exit_door", Props::SteelDoor, Height, 1.99f, true},
}};

struct TreasureEntry {
  const char* title;
  ModelPtr (*make)();
  int value;
  float width;
};

constexpr std::array<TreasureEntry, 3> TreasureEntries{{
    {TreasureTitle::PocketWatch, Props::PocketWatch, 360, 0.16f},
    {TreasureTitle::GoldBar, Props::GoldBar, 900, 0.25f},
    {TreasureTitle::Crown, Props::Crown, 2400, 0.28f},
}};

// Props and treasures share this one prefix, so a treasure title equal to a prop id would name the
// same model.
std::string PathOf(const char* name) { return std::string("Props/") + name; }

PropLibrary::Prop PropOf(const PropEntry& entry) {
  return {.id = entry.id,
          .model = Resources::Load<Model>(PathOf(entry.id)),
          .size = entry.size,
          .axis = entry.axis,
          .collider = entry.collider};
}

}  // namespace

void DefineProps() {
  for (const PropEntry& entry : PropEntries) Resources::Define<Model>(PathOf(entry.id), entry.make);
  for (const TreasureEntry& entry : TreasureEntries) Resources::Define<Model>(PathOf(entry.title), entry.make);
}

PropLibrary& AssembleCatalogues() {
  Node& node = Node::Create("Catalogues");
  auto& library = node.Add<PropLibrary>();
  for (const PropEntry& entry : PropEntries) library.props.push_back(PropOf(entry));
  auto& treasures = node.Add<Treasures>();
  for (const TreasureEntry& entry : TreasureEntries) {
    treasures.kinds.push_back({.title = entry.title,
                               .value = entry.value,
                               .model = Resources::Load<Model>(PathOf(entry.title)),
                               .size = entry.width});
  }
  return library;
}

PropLibrary& AssembleTitleCatalogue(float lanternHeight) {
  auto& library = Node::Create("Catalogues").Add<PropLibrary>();
  // The ids are compared as string views, since == on two char pointers would compare addresses.
  // The lantern's row must stay in the table, because the result is dereferenced without a test.
  const auto lantern = std::ranges::find(PropEntries, std::string_view("lantern"),
                                         [](const PropEntry& entry) { return std::string_view(entry.id); });
  library.props.push_back(PropOf(*lantern));
  // Changes this library's copy only; the table keeps 0.5 for the game scene.
  library.props.back().size = lanternHeight;
  return library;
}
