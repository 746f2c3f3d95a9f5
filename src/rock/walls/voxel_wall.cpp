/*
 * Keeps a wall's grid, its drawn chunks and its save list in step. Creation fixes the placement
 * and the depth axis, `Generate` replaces the grid, and `BuildMeshes` makes the chunk views. An
 * edit then changes the grid first, marks what it touched through `MarkDirty`, and calls
 * `FlushDirty` once at its end. `built` decides whether `MarkDirty` records a chunk for the save,
 * while `chunks` decides whether there is anything to redraw.
 */
#include "rock/walls/voxel_wall.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "rock/walls/chunk_views.h"
#include "rock/walls/rock_generator.h"
#include "world/building/rooms.h"

namespace {

/// The chunk's cells inside the grid. Chunk coordinates come from save files, and so may be anything.
CellBox CellsOfChunk(const VoxelGrid& grid, IVec3 chunk) {
  // Clamping before the multiplication prevents overflow, and still leaves chunks outside the grid
  // outside. Chunk -1 covers cells -16 to -1, which clips to a box from 0 to -1, so `ForEach`
  // visits nothing.
  const IVec3 first = glm::clamp(chunk, IVec3(-1), grid.Size()) * VoxelWall::ChunkSize;
  return grid.Clipped({first, first + VoxelWall::ChunkSize - 1});
}

}  // namespace

VoxelWall::VoxelWall(IVec3 cells, std::shared_ptr<Material> outer, std::shared_ptr<Material> inner)
    : size(cells), outerMaterial(std::move(outer)), innerMaterial(std::move(inner)) {}

// Defined here because destroying the `unique_ptr` needs the complete `ChunkViews`, which the
// header only declares.
VoxelWall::~VoxelWall() = default;

void VoxelWall::OnCreate() {
  position = Owner().Position();
  const Vec3 center = glm::abs(WorldBounds().Center());
  depthAxis = center.x < center.z ? 2 : 0;
  // Must come before the bounds are read below, since it changes both the size and the position
  // from which `depthFrom` follows.
  StretchToWorldDepth();
  const Bounds bounds = WorldBounds();
  depthFrom = std::abs(bounds.min[depthAxis]) < std::abs(bounds.max[depthAxis]) ? 0 : size[depthAxis] - 1;
  All.push_back(this);
}

void VoxelWall::OnStart() {
  if (built || DeferredBuild) return;
  Generate(DefaultThickness, 0);
  BuildMeshes();
}

void VoxelWall::OnDestroy() { std::erase(All, this); }

void VoxelWall::StretchToWorldDepth() {
  const int extra = DepthVoxels - size[depthAxis];
  if (extra <= 0) return;
  const float reach = static_cast<float>(extra) * VoxelSize;
  size[depthAxis] = DepthVoxels;
  // On the negative side the wall grows away from the origin, so its room face stays put. A wall
  // 16 cells deep from -4 to -2 gains 200 cells, or 25 m, and then spans -29 to -2.
  if (position[depthAxis] < 0) position[depthAxis] -= reach;
  if (depthAxis == 2) {
    // The north and south walls also fill the corners behind the other two.
    size.x += 2 * extra;
    position.x -= reach;
  }
  Owner().SetPosition(position);
}

WallCell VoxelWall::At(Vec3 world) {
  for (VoxelWall* wall : All) {
    if (const IVec3 voxel = wall->WorldToVoxel(world); wall->InBounds(voxel)) return {wall, voxel};
  }
  return {};
}

bool VoxelWall::SolidAt(Vec3 world) {
  const WallCell cell = At(world);
  return cell && cell.wall->Solid(cell.voxel);
}

IVec3 VoxelWall::TowardRoom() const {
  IVec3 step(0);
  step[depthAxis] = depthFrom == 0 ? -1 : 1;
  return step;
}

int VoxelWall::SolidIn(IVec3 a, IVec3 b) const {
  int count = 0;
  grid.Clipped({a, b}).ForEach([&](IVec3 v) { count += grid.Solid(v) ? 1 : 0; });
  return count;
}

int VoxelWall::TierOf(IVec3 v) const { return grid.Contains(v) ? grid.Tier(v) : Concrete; }
float VoxelWall::HpOf(IVec3 v) const { return grid.Solid(v) ? grid.Hp(v) : 0; }
float VoxelWall::MaxHpOf(IVec3 v) const { return grid.Contains(v) ? grid.MaxHp(v) : 1; }

bool VoxelWall::Anchored(IVec3 v) const {
  const auto onFixedFace = [&](int axis) {
    // Only the room face is exempt, not its rim: a cell there that also lies at an end of the
    // other horizontal axis is still anchored. Top and bottom never anchor. Solidity is not
    // tested, so emptied steel still counts.
    const bool roomFace = axis == depthAxis && v[axis] == depthFrom;
    return !roomFace && (v[axis] == 0 || v[axis] == size[axis] - 1);
  };
  return onFixedFace(0) || onFixedFace(2) || TierOf(v) == Bedrock;
}

void VoxelWall::Generate(std::span<const int> layers, float seedOffset) {
  grid = GenerateRock(*this, layers, seedOffset);
  edgeRoom.clear();
  modified.clear();
  built = false;
}

void VoxelWall::BuildMeshes() {
  if (chunks) chunks->Destroy();
  chunks = std::make_unique<ChunkViews>(*this, std::vector{outerMaterial, innerMaterial});
  built = true;
}

void VoxelWall::SetVoxel(IVec3 v, int material, float hitPoints) {
  if (!grid.Contains(v)) return;
  grid.Set(v, material, hitPoints);
  if (!built) return;
  MarkDirty(v);
  FlushDirty();
}

void VoxelWall::Carve(IVec3 a, IVec3 b) {
  grid.Clipped({a, b}).ForEach([&](IVec3 v) {
    grid.SetHp(v, 0);
    MarkDirty(v);
  });
  FlushDirty();
}

void VoxelWall::ClearVoxels(std::span<const IVec3> cells) {
  for (const IVec3& v : cells) {
    // `Solid` comes first because it also rejects cells outside the grid, where `Tier` must not be
    // asked. A cell listed twice is skipped the second time.
    if (Solid(v) && grid.Tier(v) != Bedrock) Remove(v);
  }
  FlushDirty();
}

void VoxelWall::Remove(IVec3 v) {
  grid.SetHp(v, 0);
  edgeRoom.erase(Index(v));
  MarkDirty(v);
}

void VoxelWall::MarkRoomEdge(IVec3 v, int room) {
  if (Solid(v) && grid.Tier(v) != Bedrock) edgeRoom[Index(v)] = room;
}

// The bounds test matters because an outside cell can share an index with an inside one: in a grid
// 10 wide, (10, 0, 0) and (0, 1, 0) are both 10.
bool VoxelWall::IsRoomEdge(IVec3 v) const { return grid.Contains(v) && edgeRoom.contains(Index(v)); }

void VoxelWall::BreakEdge(IVec3 v) {
  // Extracting takes the mark away before the room opens, and `edge` keeps the room number alive
  // whatever happens to the map meanwhile.
  if (const auto edge = edgeRoom.extract(Index(v))) Rooms::Open(edge.mapped());
}

int VoxelWall::ReadChunk(const VoxelGrid& grid, IVec3 chunk, std::span<float> buffer) {
  int count = 0;
  CellsOfChunk(grid, chunk).ForEach([&](IVec3 v) {
    if (count < std::ssize(buffer)) buffer[count++] = grid.Hp(v);
  });
  return count;
}

void VoxelWall::WriteChunk(IVec3 chunk, std::span<const float> hitPoints, bool oldSave) {
  auto next = hitPoints.begin();
  CellsOfChunk(grid, chunk).ForEach([&](IVec3 v) {
    // Too short a span leaves the remaining cells as they are.
    if (next == hitPoints.end()) return;
    const float maxHp = grid.MaxHp(v);
    // In this order of arguments a value that is not a number gives the maximum.
    const float hp = std::min(maxHp, *next++);
    // With a maximum of 4, a saved 9 becomes 4 and a saved 1 stays 1, or becomes 4 from an old
    // save; 0 stays empty in both.
    grid.SetHp(v, oldSave && hp > 0 ? maxHp : hp);
    if (hp <= 0) edgeRoom.erase(Index(v));
  });
  MarkModified(chunk);
  if (chunks) chunks->MarkDirty({chunk, chunk});
  FlushDirty();
}

void VoxelWall::MarkModified(IVec3 chunk) {
  // From the back, where the chunks being dug are.
  if (std::find(modified.rbegin(), modified.rend(), chunk) == modified.rend()) modified.push_back(chunk);
}

void VoxelWall::MarkDirty(IVec3 v) {
  if (built) MarkModified(v / ChunkSize);
  if (!chunks) return;
  // The cell decides the faces and the occlusion of its neighbours, which may lie in other chunks.
  const CellBox around = grid.Clipped({v - 1, v + 1});
  // Cell 16 along an axis touches cells 15 to 17 and so marks chunks 0 and 1, while cell 20 marks
  // only chunk 1.
  chunks->MarkDirty({around.min / ChunkSize, around.max / ChunkSize});
}

void VoxelWall::FlushDirty() {
  if (chunks) chunks->FlushDirty();
}
