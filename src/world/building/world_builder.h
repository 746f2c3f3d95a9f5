#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "world/definition/world_def.h"

class VoxelWall;

/// Turns a world's definition into rock, rooms, treasures and the door, and tells `Rooms` where the player is.
class WorldBuilder final : public Component {
 public:
  /// Runs when the rock is generated and carved but has no meshes yet.
  using BeforeMeshing = std::function<void()>;

  static inline Ref<WorldBuilder> I;
  /// Raised last in every `Build`.
  static inline Event<const WorldDef&> WorldReady;

  static Side SideOf(const VoxelWall& wall);
  /// What a scattered find of that title is worth in concrete; harder rock multiplies it.
  static int ScatterBase(std::string_view kind);

  /// Replaces whatever world there was.
  void Build(WorldDefPtr def, const BeforeMeshing& beforeMeshing = {});
  /// The bare rock of the first hand-made world, for the title. Does nothing once a world is built.
  void BuildBackdrop(const BeforeMeshing& beforeMeshing = {});
  /// Empties the rock in front of the door, if there is one.
  void ClearDoorFront();

  /// Null until the first `Build`.
  const WorldDef* Current() const { return current.get(); }
  /// Null in a world without a door.
  Node* ExitDoor() const;

  /// Before the walls, which must learn not to build themselves.
  int ExecutionOrder() const override { return -200; }
  void OnCreate() override;
  void OnUpdate() override;

  /// The player's body. Without it no room is ever found.
  Ref<Node> player;

 private:
  void Clear();
  void CutDoor(const DoorPlacement& door);
  void BuryValuables();
  void Furnish(const RoomPlacement& placement, int roomId);

  WorldDefPtr current;
  /// All that the last build made.
  std::vector<Ref<Node>> spawned;
  Ref<Node> exitDoor;
  WallSpot doorSpot;
};
