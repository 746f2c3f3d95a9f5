/*
 * Splits a wall into chunks, each with a node that holds its mesh and its collision boxes. Edits
 * mark chunks dirty, and the flush then rebuilds each of them once, however often it was marked. A
 * rebuild sets the boxes immediately but gives the mesh only its bounds and a function that makes
 * it on demand.
 */
#include "rock/walls/chunk_views.h"

#include <fmt/core.h>

#include <utility>

#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/system/tasks.h"
#include "rock/walls/chunk_cells.h"
#include "rock/walls/chunk_mesher.h"

namespace {

constexpr int ChunkSize = VoxelWall::ChunkSize;
constexpr int ChunksPerBatch = 256;

}  // namespace

// The division rounds up: 40 cells along an axis make 3 chunks, the last of them reaching past the
// grid.
ChunkViews::ChunkViews(VoxelWall& owner, const std::vector<MaterialPtr>& materials)
    : wall(owner), chunkCount((owner.Size() + ChunkSize - 1) / ChunkSize) {
  CellBox{IVec3(0), chunkCount - 1}.ForEach([&](IVec3 chunk) {
    Node& node = wall.Owner().AddChild(fmt::format("Chunk_{}_{}_{}", chunk.x, chunk.y, chunk.z));
    node.SetLayer(wall.Owner().Layer());
    node.SetLocalPosition(Vec3(chunk * ChunkSize) * VoxelWall::VoxelSize);
    views.push_back(
        {chunk * ChunkSize, node.Add<MeshRenderer>(Mesh::From(), materials).mesh, &node.Add<BoxSetCollider>()});
  });

  // Each parallel task writes only its own slot; colliders and meshes are touched afterwards, in
  // the plain loop.
  std::vector<std::vector<Bounds>> boxes(views.size());
  ParallelFor(static_cast<int>(views.size()), ChunksPerBatch,
              [&](int i) { boxes[i] = ChunkCells(wall.Grid(), views[i].origin).MergedBoxes(); });
  for (std::size_t i = 0; i < views.size(); ++i) Rebuild(views[i], boxes[i]);
}

void ChunkViews::Destroy() {
  for (const View& view : views) view.collider->Owner().Destroy();
}

void ChunkViews::MarkDirty(CellBox chunks) {
  CellBox{glm::max(chunks.min, 0), glm::min(chunks.max, chunkCount - 1)}.ForEach([&](IVec3 chunk) {
    View& view = views[chunk.x + chunkCount.x * (chunk.y + chunkCount.y * chunk.z)];
    // The list points into `views`, which therefore must not grow once the constructor is done.
    if (!std::exchange(view.dirty, true)) dirty.push_back(&view);
  });
}

void ChunkViews::FlushDirty() {
  for (View* view : dirty) Rebuild(*view, ChunkCells(wall.Grid(), view->origin).MergedBoxes());
  dirty.clear();
}

void ChunkViews::Rebuild(View& view, std::span<const Bounds> boxes) {
  view.dirty = false;
  view.collider->SetBoxes(boxes);

  Bounds rock = boxes.empty() ? Bounds() : boxes.front();
  for (const Bounds& box : boxes) rock.Enclose(box);
  // Holds a `Ref` to the wall, so a call after the wall is gone yields an empty mesh. The grid is
  // read at the time of the call, not copied here.
  view.mesh->SetOnDemand(rock, [source = Ref<VoxelWall>(wall), origin = view.origin] {
    return source ? MeshChunk(source->Grid(), origin, source->Position()) : MeshData();
  });
}
