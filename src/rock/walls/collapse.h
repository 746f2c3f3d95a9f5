#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"

class VoxelWall;

/// The cells of every lump that borders one of the broken cells and is left with nothing to hold it. A lump is held by
/// an anchored cell, by its sheer size, or, unless it is small, by touching the floor or the ceiling.
std::vector<IVec3> FindUnsupported(const VoxelWall& wall, std::span<const IVec3> broken);
