#pragma once

#include <string_view>

#include "world/building/rooms.h"
#include "world/definition/world_def.h"

/// Makes the things that stand in the world: from the scene's catalogue where it has them, else as plain shapes.
namespace RoomProps {

/// Places what an anchor of this kind stands for; nothing for an unknown kind. The room and the note may be null, and
/// the note must outlast what is made.
void Spawn(std::string_view kind, Vec3 pos, Quat rot, Node* parent, const Rooms::Room* room,
           const RoomPlacement& placement, const NoteDef* note);
/// The spot is the middle of the doorway's threshold.
Node& SpawnDoor(const WallSpot& spot, const DoorPlacement& door, Node* parent);
/// Compiles and loads what a world's build would otherwise have to wait for, the first time it makes a door or a note.
void Prepare();

}  // namespace RoomProps
