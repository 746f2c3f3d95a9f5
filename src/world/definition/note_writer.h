#pragma once

#include <array>

#include "world/definition/world_def.h"

class SeededRandom;

using DoorCode = std::array<int, 3>;

// The notes of a generated world, in the present language. The draws are the same in every language.

/// Lays a note in each room that leads to the next, and from the last to the door. Those beside a body also tell one
/// number of the code.
void WriteRoomNotes(WorldDef& world, SeededRandom& random, const DoorCode& code, int seed);
/// The note that the player wakes with, which rings the first room.
void WriteIntroNote(WorldDef& world, SeededRandom& random);
