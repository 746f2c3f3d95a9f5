/*
 * Builds a world in the scene's walls and takes it down again. Build clears the last world, shapes
 * the rock, buries treasures, meshes the walls and furnishes the rooms, then raises WorldReady.
 * Nodes made on the way are kept in one list of Refs, which Clear destroys together with the
 * treasures that exist by then.
 */
#include "world/building/world_builder.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "player/treasure/valuable.h"
#include "rock/walls/voxel_wall.h"
#include "world/building/deep_slabs.h"
#include "world/building/excavation.h"
#include "world/building/rooms.h"
#include "world/building/scatter.h"
#include "world/building/treasures.h"
#include "world/definition/room_template.h"
#include "world/definition/worlds.h"
#include "world/dressing/room_props.h"

namespace {

void GenerateWalls(const WorldDef& world) {
  for (VoxelWall* wall : VoxelWall::All) wall->Generate(world.Thickness(WorldBuilder::SideOf(*wall)), world.seed);
}

void MeshWalls(const WorldBuilder::BeforeMeshing& beforeMeshing) {
  if (beforeMeshing) beforeMeshing();
  for (VoxelWall* wall : VoxelWall::All) wall->BuildMeshes();
}

/// What whoever left a room alive took with them.
bool LeavesWithTheOwner(std::string_view kind) { return kind.starts_with("skeleton") || kind == "lantern"; }

}  // namespace

Side WorldBuilder::SideOf(const VoxelWall& wall) {
  const Vec3 centre = wall.WorldBounds().Center();
  // A wall is named by the axis on which its centre lies farther from the origin: a centre at x
  // -10, z 3 is W. A tie goes to N or S.
  if (std::abs(centre.x) > std::abs(centre.z)) return centre.x > 0 ? Side::E : Side::W;
  return centre.z > 0 ? Side::N : Side::S;
}

int WorldBuilder::ScatterBase(std::string_view kind) {
  if (kind == TreasureTitle::PocketWatch) return 360;
  return kind == TreasureTitle::GoldBar ? 900 : 2400;
}

Node* WorldBuilder::ExitDoor() const { return exitDoor.Get(); }

void WorldBuilder::OnCreate() {
  I = this;
  VoxelWall::DeferredBuild = true;
  ExtendSlabs();
}

void WorldBuilder::OnUpdate() {
  // Tests a point one unit above the player's position, and only while a world is built.
  if (player && current) Rooms::Tick(player->Position() + Axis::Up);
}

void WorldBuilder::Build(WorldDefPtr def, const BeforeMeshing& beforeMeshing) {
  Clear();
  current = std::move(def);
  const WorldDef& world = *current;
  const double start = Time::Real();

  // Each step needs the ones before it: the door and rooms are cut from generated rock, and the
  // random finds must see the dug rooms and the buried treasures. Meshing waits until all of that
  // is done, so the callback is the last chance to change voxels before the meshes are built.
  GenerateWalls(world);
  if (world.door) CutDoor(*world.door);
  for (const RoomPlacement& room : world.rooms) Excavation::DigRoom(room);
  BuryValuables();
  MeshWalls(beforeMeshing);
  for (int id = 0; id < std::ssize(world.rooms); ++id) Furnish(world.rooms[id], id);

  Log::Info("World {} '{}' built in {:.0f} ms: {} rooms, {} treasures + {} finds", world.id, world.name,
            (Time::Real() - start) * 1000, Rooms::All().size(), world.valuables.size(),
            std::ssize(Valuable::All) - std::ssize(world.valuables));
  WorldReady.Raise(world);
}

void WorldBuilder::BuildBackdrop(const BeforeMeshing& beforeMeshing) {
  // Once a world is current this does nothing. Otherwise it raises plain walls from world 0, with
  // no door, rooms or treasures, and leaves `current` unset, so OnUpdate stays idle.
  if (current) return;
  GenerateWalls(*Worlds::Get(0));
  MeshWalls(beforeMeshing);
}

void WorldBuilder::ClearDoorFront() {
  if (exitDoor) Excavation::ClearFront(doorSpot);
}

void WorldBuilder::Clear() {
  // Treasures restored from a save were not made by the build.
  for (const Valuable* treasure : Valuable::All) spawned.emplace_back(treasure->Owner());
  // A treasure of the build may be listed twice by now, and other nodes may be gone already, so
  // each Ref is tested first.
  for (const Ref<Node>& node : spawned) {
    if (node) node->Destroy();
  }
  spawned.clear();
  Valuable::Pockets.clear();
  Rooms::Clear();
}

void WorldBuilder::CutDoor(const DoorPlacement& door) {
  doorSpot = Excavation::CutDoorway(door);
  // Must be set before ClearDoorFront, which does nothing without a door.
  exitDoor = spawned.emplace_back(RoomProps::SpawnDoor(doorSpot, door, &Owner()));
  Valuable::Pockets.push_back(Excavation::FrontBounds(doorSpot));
  ClearDoorFront();
}

void WorldBuilder::BuryValuables() {
  if (!Treasures::I) return;
  for (std::size_t i = 0; i < current->valuables.size(); ++i) {
    const ValuablePlacement& placement = current->valuables[i];
    const Treasures::Kind* kind = Treasures::I->Find(placement.kind);
    Valuable* treasure = kind ? Treasures::Bury(*kind, placement.at) : nullptr;
    if (!treasure) continue;
    // Numbered by place in the definition, not by count: if placement 1 cannot be buried, its
    // neighbours are still v0 and v2, and saves still match.
    treasure->saveId = fmt::format("v{}", i);
    spawned.emplace_back(treasure->Owner());
  }
  for (const Valuable* find : Scatter(*current, *Treasures::I)) spawned.emplace_back(find->Owner());
}

void WorldBuilder::Furnish(const RoomPlacement& placement, int roomId) {
  // The placement's index serves as the room's id because Clear emptied the registry and DigRoom
  // then entered one room per placement, in order.
  Rooms::Room* room = Rooms::Get(roomId);
  const RoomTemplate* shape = RoomTemplate::Get(placement.templateId);
  if (!room || !shape) return;

  Node& root = Node::Create(fmt::format("Room_{}_{}", roomId, shape->id));
  room->props = spawned.emplace_back(root);
  const NoteDef* note = placement.note ? current->Note(*placement.note) : nullptr;
  for (const RoomTemplate::Anchor& anchor : shape->anchors) {
    if (placement.empty && LeavesWithTheOwner(anchor.kind)) continue;
    // Anchors are given in the room's own frame, so both their position and their yaw are carried
    // over by the wall spot.
    const Quat rotation = AngleAxis(anchor.yaw + placement.at.Yaw(), Axis::Up);
    RoomProps::Spawn(anchor.kind, placement.at.Local(anchor.pos), rotation, &root, room, placement, note);
  }
}
