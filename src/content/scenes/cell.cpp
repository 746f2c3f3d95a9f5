/*
 * Builds a closed square room of four voxel walls between two slabs, and adds the node that holds
 * the debris pool. The walls stand on height 0 and reach up to the ceiling's underside at
 * CellHeight.
 */
#include "content/scenes/cell.h"

#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/scene/node.h"
#include "platform/scene/resources.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"

namespace {

constexpr float CellHeight = 3;
constexpr float SlabWidth = 18;
constexpr float SlabThickness = 0.5f;

/// Saves find a wall by its name and its chunks by their place, so none of these values may change.
void AddWall(std::string name, Vec3 corner, IVec3 cells) {
  Node& node = Node::Create(std::move(name));
  node.SetPosition(corner);
  node.Add<VoxelWall>(cells, Resources::Load<Material>("Rock/Outer"), Resources::Load<Material>("Rock/Inner"));
}

void AddSlab(std::string name, float height, std::string_view material) {
  Node& node = CreatePrimitive(Primitive::Cube, std::move(name), nullptr, Resources::Load<Material>(material)).Owner();
  node.SetPosition({0, height, 0});
  node.SetLocalScale({SlabWidth, SlabThickness, SlabWidth});
  node.Add<BoxCollider>();
}

}  // namespace

void AssembleCell() {
  // The position is the slab's centre, so half the thickness is taken off: a centre at -0.25 puts
  // the top at 0.
  AddSlab("TunnelFloor", -SlabThickness / 2, "Rock/Floor");
  AddSlab("Ceiling", CellHeight + SlabThickness / 2, "Rock/Ceiling");
  // With 144 cells along the slab's 18, a cell is 0.125, so 24 layers reach 3. North and south run
  // the full width, and east and west fit between them from z -3 to 3, which leaves 6 by 6 open.
  AddWall("WallNorth", {-9, 0, 3}, {144, 24, 48});
  AddWall("WallSouth", {-9, 0, -9}, {144, 24, 48});
  AddWall("WallEast", {3, 0, -3}, {48, 24, 48});
  AddWall("WallWest", {-9, 0, -3}, {48, 24, 48});
  Node::Create("DebrisPool").Add<DebrisPool>(Resources::Load<Material>("Rock/Cube"));
}
