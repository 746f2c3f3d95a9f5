#pragma once

#include <string_view>

#include "world/definition/world_def.h"

/// Worlds made from a seed. Loading a save runs the generator again, so the order of its draws is a file format.
namespace WorldGen {

/// A generated world's id is this and its seed.
inline constexpr std::string_view Prefix = "gen-";
/// The id of the opening note, which lies in no room.
inline constexpr std::string_view IntroNote = "intro";

bool IsGenerated(std::string_view id);
/// 0 when the id does not end in a number.
int SeedOf(std::string_view id);
int NewSeed();
/// The seed's world, with its notes in the present language. Never null: a seed that gives no clean world gets the
/// first hand-made one.
WorldDefPtr Make(int seed);

}  // namespace WorldGen
