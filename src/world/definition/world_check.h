#pragma once

#include <string>
#include <vector>

#include "world/definition/world_def.h"

/// The rules that a playable world keeps.
namespace WorldCheck {

/// One message for each broken rule. Those about where a room lies begin with "room".
std::vector<std::string> Check(const WorldDef& world);
/// The verdict on every hand-made world.
std::string Report();

/// The room's box in the world; a point at the origin when its template is unknown.
Bounds RoomBounds(const RoomPlacement& room);
/// Seen from above. Touching is not overlapping.
bool Overlap2D(const Bounds& a, const Bounds& b);
/// Seen from above. The faces are outside.
bool Inside2D(const Bounds& box, Vec3 point);
/// How far the point lies behind that wall's face.
float DepthOf(Side side, Vec3 point);

}  // namespace WorldCheck
