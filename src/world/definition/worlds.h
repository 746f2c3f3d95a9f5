#pragma once

#include <string_view>

#include "world/definition/world_def.h"

/// The hand-made worlds. The first is also the title's backdrop and the generator's fallback.
namespace Worlds {

int Count();
/// The index is clamped to the table.
WorldDefPtr Get(int index);
/// Exactly as the game writes the ids: a hand-made world's, or the generator's prefix and a seed in plain digits.
bool Knows(std::string_view id);
/// The world that a save names, generated anew if need be. Null for an id that it does not know.
WorldDefPtr Find(std::string_view id);
/// It is not in the table, and it breaks the checker's rules.
WorldDefPtr Test();

/// The middle of a room; its spot when the template is unknown.
Vec3 Centre(const RoomPlacement& room);

}  // namespace Worlds
