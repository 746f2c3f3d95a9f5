/*
 * Checks that the mesh and the collider built for a chunk of 16 cells a side agree with the solid
 * cells of the grid. Small hand-made grids pin down exact corner data, while a larger random grid
 * is compared with a plain count over its cells. The last test edits a real wall and follows the
 * change into the meshes and the physics.
 */
#include <gmock/gmock.h>

#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "rock/walls/chunk_cells.h"
#include "rock/walls/chunk_mesher.h"
#include "support/rock_cell.h"

namespace {

using testing::ElementsAre;

VoxelGrid GridWith(std::initializer_list<IVec3> solid) {
  VoxelGrid grid(IVec3(16), std::vector<std::uint8_t>(4096, VoxelWall::Brick));
  // Zero hp is what makes a cell empty, so the grid is emptied first and the chosen cells are then
  // filled.
  CellBox{IVec3(0), IVec3(15)}.ForEach([&](IVec3 v) { grid.SetHp(v, 0); });
  for (const IVec3& v : solid) grid.SetHp(v, 2);
  return grid;
}

VoxelGrid RandomGrid() {
  // The fixed seed makes the grid the same in every run. About three cells in ten are empty.
  Random::Seed(3);
  VoxelGrid grid(IVec3(40, 24, 40), std::vector<std::uint8_t>(38400, VoxelWall::Concrete));
  CellBox{IVec3(0), grid.Size() - 1}.ForEach([&](IVec3 v) { grid.SetHp(v, Random::Value() < 0.3f ? 0 : 1); });
  return grid;
}

TEST(ChunkMesh, AFaceCarriesWhatTheShaderReads) {
  VoxelGrid grid = GridWith({{2, 3, 0}});
  grid.SetHp({2, 3, 0}, 1);
  // Submesh 0 holds faces on the wall's front plane and submesh 1 those inside it. The lone cell
  // at z = 0 gives one quad of 6 indices to the first and five quads, 30 indices, to the second.
  const MeshData mesh = MeshChunk(grid, IVec3(0), {10, 0, 20});
  ASSERT_EQ(mesh.submeshes[0].indices.size(), 6) << "only the -z face looks out of the grid";
  EXPECT_EQ(mesh.submeshes[1].indices.size(), 30);

  const std::uint32_t corner = mesh.submeshes[0].indices[1];
  // Cell (2, 3, 0) has its far upper corner at (3 - 1, 3 + 1) cells of 0.125, which is (0.25,
  // 0.5). The texture coordinate adds the origin's 10 to x.
  EXPECT_EQ(mesh.positions[corner], Vec3(0.25f, 0.5f, 0));
  EXPECT_EQ(mesh.normals[corner], Vec3(0, 0, -1));
  EXPECT_EQ(mesh.uv0[corner], Vec2(10.25f, 0.5f));
  EXPECT_EQ(Vec2(mesh.uv1[corner]), Vec2(0, 1));
  EXPECT_EQ(mesh.uv1[corner].w, VoxelWall::Brick);
  // Red is the corner's shade, here undimmed. Green is the hp left, 1 of brick's 2, and so 128.
  EXPECT_EQ(mesh.colors[corner], (Color32{255, 128, 255, 255}));
}

TEST(ChunkMesh, NeighboursDarkenCornersAndTurnTheDiagonal) {
  // The first face is the +x one of the first cell; two sides meet at its corner 2.
  const MeshData mesh = MeshChunk(GridWith({{4, 4, 4}, {5, 5, 4}, {5, 4, 5}}), IVec3(0), Vec3(0));
  const auto shade = [&](int corner) { return mesh.colors[corner].r; };
  // Each neighbour that touches a corner darkens it: none at corner 0, one at 1 and 3, both at 2.
  EXPECT_THAT((std::array{shade(0), shade(1), shade(2), shade(3)}), ElementsAre(255, 210, 105, 210));
  // The quad is split from corner 1 to corner 3, the evenly shaded pair, and not from the
  // brightest corner to the darkest.
  EXPECT_THAT(std::span(mesh.submeshes[1].indices).first(6), ElementsAre(1, 2, 3, 1, 3, 0));
}

TEST(ChunkMesh, HasOneClockwiseQuadForEachOpenFaceInRunsThatFaceOneWay) {
  const VoxelGrid grid = RandomGrid();
  std::size_t openFaces = 0;
  // This chunk has neighbours on its sides, so faces on its border depend on cells of other
  // chunks. Its upper rows lie above the grid's 24 and count as empty.
  CellBox{IVec3(16), IVec3(31)}.ForEach([&](IVec3 v) {
    for (const IVec3& step : Dirs) openFaces += grid.Solid(v) && !grid.Solid(v + step) ? 1 : 0;
  });

  const MeshData mesh = MeshChunk(grid, IVec3(16), Vec3(0));
  std::size_t triangles = 0;
  for (const Submesh& submesh : mesh.submeshes) {
    for (const FacingRun& run : submesh.facings) {
      for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3, ++triangles) {
        const auto at = [&](int corner) { return mesh.positions[submesh.indices[i + corner]]; };
        // The winding of each triangle has to give the normal of its run, since a run is treated
        // as facing one way.
        ASSERT_EQ(Normalized(Cross(at(1) - at(0), at(2) - at(0))), run.normal);
        // The rear plane is a lower bound along the normal, which allows a whole run to be judged
        // by one number.
        ASSERT_GE(Dot(at(0), run.normal), run.rearPlane);
      }
    }
  }
  EXPECT_EQ(triangles, 2 * openFaces);
}

TEST(ChunkCollider, ItsBoxesFillEachSolidCellOnce) {
  const VoxelGrid grid = RandomGrid();
  const std::vector<Bounds> boxes = ChunkCells(grid, IVec3(16)).MergedBoxes();
  CellBox{IVec3(0), IVec3(15)}.ForEach([&](IVec3 v) {
    // The boxes are relative to the chunk, so the centre uses v while the grid is asked at v + 16.
    // Probing cell centres reveals both gaps and overlaps.
    const Vec3 centre = (Vec3(v) + 0.5f) * VoxelWall::VoxelSize;
    const auto holders = std::count_if(boxes.begin(), boxes.end(), [&](const Bounds& b) { return b.Contains(centre); });
    EXPECT_EQ(holders, grid.Solid(v + 16) ? 1 : 0);
  });
}

TEST(ChunkViews, AnEditOnABorderReachesTheColliderAndTheNeighboursMesh) {
  RockCell cell;
  VoxelWall& wall = cell.BuildNorth();
  const auto dugFaces = [&](std::string_view chunk) {
    // Submesh 1 holds the faces that digging lays bare, at 6 indices a quad.
    return wall.Owner().FindChild(chunk)->Get<MeshRenderer>()->mesh->Data().submeshes[1].indices.size() / 6;
  };
  const auto reach = [] { return Physics::Raycast({0.06f, 1.56f, 0}, Axis::Forward, 9, AllLayers).value().distance; };
  EXPECT_EQ(dugFaces("Chunk_14_0_0"), 0);
  EXPECT_FLOAT_EQ(reach(), 3);

  wall.Carve(RockCell::Ahead, RockCell::Ahead);
  // Ahead is the first column of chunk 15. Removing it bares five faces: one belongs to the
  // neighbour in chunk 14 and four to chunk 15, so both meshes must be rebuilt.
  EXPECT_EQ(dugFaces("Chunk_14_0_0"), 1);
  EXPECT_EQ(dugFaces("Chunk_15_0_0"), 4);
  EXPECT_FLOAT_EQ(reach(), 3.125f);

  cell.BuildNorth();
  // Building again must replace the chunks and not add a second set of 840.
  EXPECT_EQ(wall.Owner().Children().size(), 30 * 2 * 14);
  EXPECT_FLOAT_EQ(reach(), 3);
}

}  // namespace
