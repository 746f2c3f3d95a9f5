/*
 * Turns the solid cells of one chunk into quads, one for each side of a cell whose neighbour is
 * open. The bit rows of `ChunkCells` tell which faces are open and how enclosed their corners are,
 * while health and tier come from the grid itself. Faces are counted first to size the vertex
 * arrays, then added one direction at a time. Each pushes four vertices and then the six indices
 * that join them, and the second step relies on those four being the last.
 */
#include "rock/walls/chunk_mesher.h"

#include <bit>

#include "rock/walls/chunk_cells.h"

namespace {

using Corners = std::array<IVec3, 4>;

/// Clockwise, for each of `Dirs`.
const std::array<Corners, 6> FaceCorners{{
    {{{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}},
    {{{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {0, 0, 0}}},
    {{{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}},
    {{{0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {1, 0, 1}}},
    {{{1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 1}}},
    {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}},
}};

/// The two axes of uv0, by the axis of the normal.
constexpr std::array<std::array<int, 2>, 3> PlanarAxes{{{2, 1}, {0, 2}, {0, 1}}};
/// The brightness of a corner, from fully enclosed to open.
constexpr std::array<std::uint8_t, 4> AoLevel{105, 160, 210, 255};

// Depends on the cell alone, so a rebuilt mesh gets the same value again. The arithmetic is
// unsigned so that the products may wrap.
float VoxelRandom(IVec3 v) {
  const glm::uvec3 u(v);
  std::uint32_t h = (u.x * 73856093u) ^ (u.z * 83492791u) ^ (u.y * 19349663u);
  h ^= h >> 13;
  h *= 1540483477u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xFFFF) / 65535;
}

class ChunkMesher {
 public:
  ChunkMesher(const VoxelGrid& wallGrid, IVec3 firstCell, Vec3 wallCorner)
      : grid(wallGrid), cells(wallGrid, firstCell), origin(firstCell), wallPosition(wallCorner) {}

  MeshData Make() && {
    Reserve();
    AddFaces<0>();
    AddFaces<1>();
    AddFaces<2>();
    AddFaces<3>();
    AddFaces<4>();
    AddFaces<5>();
    return std::move(mesh);
  }

 private:
  // If cells 0 to 2 of a row are solid and the step is +x, 0b0111 & ~0b0011 leaves the face of
  // cell 2. The inversion also sets bits above the row, which the first operand masks off.
  unsigned OpenFaces(int y, int z, IVec3 step) const { return cells.Row(y, z) & ~cells.Row(y, z, step); }

  void Reserve() {
    std::size_t quads = 0;
    for (const IVec3& step : Dirs) {
      for (int z = 0; z < ChunkCells::Size; ++z) {
        for (int y = 0; y < ChunkCells::Size; ++y) {
          if (const unsigned open = OpenFaces(y, z, step)) quads += std::popcount(open);
        }
      }
    }
    mesh.positions.reserve(quads * 4);
    mesh.normals.reserve(quads * 4);
    mesh.uv0.reserve(quads * 4);
    mesh.uv1.reserve(quads * 4);
    mesh.colors.reserve(quads * 4);
    // Both must exist before `AddFace` picks one by index, even if one stays empty.
    mesh.submeshes.resize(2);
  }

  /// A direction at a time, so that the renderer can skip those that are turned away. It is a template argument
  /// because picking a vector's axes at run time doubles the cost.
  template <int Direction>
  void AddFaces() {
    for (int z = 0; z < ChunkCells::Size; ++z) {
      for (int y = 0; y < ChunkCells::Size; ++y) {
        for (unsigned open = OpenFaces(y, z, Dirs[Direction]); open != 0; open &= open - 1) {
          AddFace<Direction>({std::countr_zero(open), y, z});
        }
      }
    }
  }

  template <int Direction>
  void AddFace(IVec3 local) {
    // Directions come in pairs for each axis: 0 and 1 give x, 2 and 3 give y, 4 and 5 give z.
    constexpr int Normal = Direction / 2;
    constexpr int A = (Normal + 1) % 3;
    constexpr int B = (Normal + 2) % 3;
    const IVec3& step = Dirs[Direction];
    const IVec3 voxel = origin + local;
    const Vec3 worldMin = wallPosition + Vec3(voxel) * VoxelWall::VoxelSize;
    const auto health = static_cast<std::uint8_t>(RoundToInt(grid.Health(voxel) * 255));
    const float random = VoxelRandom(voxel);
    const int tier = grid.Tier(voxel);

    std::array<int, 4> ao{};
    for (int i = 0; i < 4; ++i) {
      const IVec3 corner = FaceCorners[Direction][i];
      const Vec3 world = worldMin + Vec3(corner) * VoxelWall::VoxelSize;
      // The cells this looks at lie at most one step outside the chunk, which is as far as `cells`
      // reaches.
      ao[i] = Occlusion<A, B>(local + step, corner);
      mesh.positions.push_back(Vec3(local + corner) * VoxelWall::VoxelSize);
      mesh.normals.emplace_back(step);
      mesh.uv0.emplace_back(world[PlanarAxes[Normal][0]], world[PlanarAxes[Normal][1]]);
      mesh.uv1.emplace_back(corner[A], corner[B], random, tier);
      mesh.colors.push_back({AoLevel[ao[i]], health, AoLevel[ao[i]], 255});
    }
    // The diagonal joins the brighter pair of corners, or the shading would crease.
    AddQuad(mesh.submeshes[grid.Contains(voxel + step) ? 1 : 0], ao[0] + ao[2] < ao[1] + ao[3]);
  }

  /// 0 to 3, from the three cells that meet at the corner in front of the face.
  template <int A, int B>
  int Occlusion(IVec3 front, IVec3 corner) const {
    IVec3 alongA(0);
    IVec3 alongB(0);
    alongA[A] = corner[A] * 2 - 1;
    alongB[B] = corner[B] * 2 - 1;
    const int sides = (cells.Solid(front + alongA) ? 1 : 0) + (cells.Solid(front + alongB) ? 1 : 0);
    // Two solid sides enclose the corner whatever the diagonal cell holds. One side and the
    // diagonal give 1, nothing solid gives 3.
    return sides == 2 ? 0 : 3 - sides - (cells.Solid(front + alongA + alongB) ? 1 : 0);
  }

  /// Joins the last four vertices.
  void AddQuad(Submesh& submesh, bool otherDiagonal) {
    const Vec3 normal = mesh.normals.back();
    const float plane = Dot(normal, mesh.positions.back());
    // A run covers consecutive indices with one normal. As the directions come one after another,
    // a submesh gets at most one run for each.
    if (submesh.facings.empty() || submesh.facings.back().normal != normal) {
      submesh.facings.push_back({normal, plane, static_cast<std::uint32_t>(submesh.indices.size()), 0});
    }
    FacingRun& run = submesh.facings.back();
    // The rearmost plane of the run: for +x faces at 2 m and 5 m it is 2, and from behind it none
    // of them shows its front.
    run.rearPlane = std::min(run.rearPlane, plane);
    run.indexCount += 6;

    const auto base = static_cast<std::uint32_t>(mesh.positions.size()) - 4;
    // Unturned, the triangles are 0 1 2 and 0 2 3, split from corner 0 to 2. Turned, they are 1 2
    // 3 and 1 3 0, split from 1 to 3, with the same winding.
    const std::uint32_t turn = otherDiagonal ? 1 : 0;
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) submesh.indices.push_back(base + (corner + turn) % 4);
  }

  const VoxelGrid& grid;
  ChunkCells cells;
  IVec3 origin;
  Vec3 wallPosition;
  MeshData mesh;
};

}  // namespace

MeshData MeshChunk(const VoxelGrid& grid, IVec3 origin, Vec3 wallPosition) {
  return ChunkMesher(grid, origin, wallPosition).Make();
}
