#pragma once

#include <array>
#include <optional>
#include <string>

#include "world/definition/world_def.h"

/// Takes a hand-made world down. Each ring goes to the note before it.
class WorldDraft {
 public:
  /// The profiles are those of the north, east, south and west walls.
  WorldDraft(const char* id, const char* name, float seed, const std::array<LayerProfile, 4>& layers);

  void Door(Side side, float along, const char* code);
  void Room(const char* templateId, Side side, float along, float depth, std::optional<std::string> note = {},
            std::optional<std::string> safeCode = {});
  void Treasures(WallSpot pocketWatch, WallSpot goldBar, WallSpot crown);
  void Note(const char* id, const char* author, const char* title, const char* text);

  void Mark(Vec2 xz, float radius, const char* label);
  /// Off the centre of a room that is already placed.
  void MarkNear(int room, Vec2 offset, float radius, const char* label);
  void MarkArea(Side side, float along, float depth, float radius, const char* label);
  /// Just short of the door, and `offset` along its wall.
  void MarkDoorArea(float offset, float radius, const char* label);

  WorldDefPtr Done();

 private:
  WorldDef world;
};

/// The worlds of the table.
namespace HandMade {

WorldDefPtr CellBlock();
WorldDefPtr Quarry();
WorldDefPtr Solitary();
WorldDefPtr Twins();
WorldDefPtr Flooded();
WorldDefPtr Forger();
WorldDefPtr NightShift();
WorldDefPtr LongWay();
WorldDefPtr Strongrooms();
WorldDefPtr LastMan();
WorldDefPtr TestSite();

}  // namespace HandMade
