#pragma once

#include "world/definition/world_def.h"

/// The hollows that a world has in its rock from the start.
namespace Excavation {

/// Hollows the room out, enters it in `Rooms` and marks the rock that opens it. A room of an unknown template is only
/// entered, so that the ids of the others hold.
void DigRoom(const RoomPlacement& placement);

/// Cuts the door's hole through the steel. Returns the middle of the hole's threshold, which lies on the rock's grid
/// even where the placement does not.
WallSpot CutDoorway(const DoorPlacement& door);
/// Empties the space that the door opens into.
void ClearFront(const WallSpot& doorway);
/// That space, with a little to spare.
Bounds FrontBounds(const WallSpot& doorway);

}  // namespace Excavation
