#pragma once

#include <string_view>
#include <vector>

#include "world/definition/wall_spot.h"

class Treasures;
class Valuable;
struct WorldDef;

/// A find's save id is this and its number.
inline constexpr char FindIdPrefix = 's';

/// Buries random finds in the world's plain rock, once its rooms are dug and its own treasures buried. A save knows
/// them only by their ids, so the same world must always get the same finds in the same order.
std::vector<Valuable*> Scatter(const WorldDef& world, const Treasures& treasures);
/// Every spot that the scattering may try in the world for a find of the title, whatever its rock: such a find never
/// lies at any other. Needs no scene, so any thread may call it.
std::vector<WallSpot> ScatterSpots(const WorldDef& world, std::string_view title);
