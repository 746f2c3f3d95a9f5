#pragma once

#include "platform/render/mesh.h"

class VoxelGrid;

/// One quad for each open face of the chunk that begins at the cell `origin`. Submesh 0 holds the faces towards the
/// outside of the grid, submesh 1 those towards dug cells. The rock shader reads:
///
///   position  metres from the chunk's corner
///   uv0       world metres in the face's plane: (z, y), (x, z) or (x, y)
///   uv1       the corner of the face (0 or 1 on the two axes after the normal's), a random 0..1 of the cell, its tier
///   colour    red and blue: the corner's occlusion; green: the share of hit points left
MeshData MeshChunk(const VoxelGrid& grid, IVec3 origin, Vec3 wallPosition);
