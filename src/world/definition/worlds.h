#pragma once

#include <string_view>

#include "world/definition/world_def.h"

/// The hand-made worlds. The first is also the title's backdrop and the generator's fallback.
namespace Worlds {

int Count();
/// The index is clamped to the table.
WorldDefPtr Get(int index);
/// The world that a save names, generated anew if need be. Null for an unknown id.
WorldDefPtr Find(std::string_view id);
/// It is not in the table, and it breaks the checker's rules.
WorldDefPtr Test();

/// The middle of a room; its spot when the template is unknown.
Vec3 Centre(const RoomPlacement& room);

}  // namespace Worlds
