#pragma once

#include <span>

#include "rock/walls/voxel_grid.h"

class VoxelWall;

/// The intact rock of a wall: wavy layers that grow harder in shells around the prison cell, boulders of the next
/// harder rock, and steel wherever the wall reaches the edge of the world.
///
/// Saves hold no tiers, so the same arguments must give the same cells for ever: do not regroup its arithmetic.
VoxelGrid GenerateRock(const VoxelWall& wall, std::span<const int> thickness, float seed);
