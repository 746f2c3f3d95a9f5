/*
 * Fills in one WorldDef call by call and then gives it away. Some calls lean on earlier ones: a
 * ring needs its note, a ring near a room needs that room, and a ring by the door needs the door.
 */
#include "world/definition/hand_made/world_draft.h"

#include <algorithm>

#include "rock/walls/voxel_wall.h"
#include "world/definition/worlds.h"

WorldDraft::WorldDraft(const char* id, const char* name, float seed, const std::array<LayerProfile, 4>& layers) {
  world.id = id;
  world.name = name;
  world.seed = seed;
  std::ranges::copy(layers, world.layers.begin());
}

void WorldDraft::Door(Side side, float along, const char* code) { world.door = {{side, along}, code}; }

void WorldDraft::Room(const char* templateId, Side side, float along, float depth, std::optional<std::string> note,
                      std::optional<std::string> safeCode) {
  world.rooms.push_back({templateId, {side, along, 0, depth}, std::move(note), std::move(safeCode)});
}

void WorldDraft::Treasures(WallSpot pocketWatch, WallSpot goldBar, WallSpot crown) {
  world.valuables = {
      {TreasureTitle::PocketWatch, pocketWatch}, {TreasureTitle::GoldBar, goldBar}, {TreasureTitle::Crown, crown}};
}

void WorldDraft::Note(const char* id, const char* author, const char* title, const char* text) {
  world.notes.push_back({id, author, title, text});
}

void WorldDraft::Mark(Vec2 xz, float radius, const char* label) {
  // With no note yet, back() would be undefined behaviour.
  world.notes.back().marks.emplace_back(xz.x, xz.y, radius, label, MapMark::Nothing);
}

void WorldDraft::MarkNear(int room, Vec2 offset, float radius, const char* label) {
  // Rooms count from 0 in the order of the Room calls, and the index isn't checked.
  Mark(OnMap(Worlds::Centre(world.rooms[room])) + offset, radius, label);
}

void WorldDraft::MarkArea(Side side, float along, float depth, float radius, const char* label) {
  Mark(OnMap(WallSpot{side, along, 0, depth}.World()), radius, label);
}

void WorldDraft::MarkDoorArea(float offset, float radius, const char* label) {
  // Reads the optional door unchecked, so Door has to come first.
  MarkArea(world.door->at.side, world.door->at.along + offset, VoxelWall::TotalDepth - 0.8f, radius, label);
}

// The move leaves the draft spent, so this has to be the last call on it.
WorldDefPtr WorldDraft::Done() { return std::make_shared<WorldDef>(std::move(world)); }
