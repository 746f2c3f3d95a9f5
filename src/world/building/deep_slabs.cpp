/*
 * Lays a ring of four slabs with colliders around the scene's middle square at floor height, and
 * another at ceiling height. Each ring borrows the first material of the scene's own slab; if that
 * node or its renderer is missing, the ring is still laid, with a null material.
 */
#include "world/building/deep_slabs.h"

#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/scene/scene.h"

namespace {

/// Half the width of the scene's own floor and ceiling, and of the world.
constexpr float Inner = 9;
constexpr float Outer = 30;
constexpr float Thickness = 0.5f;
constexpr float FloorTop = 0;
constexpr float CeilingUnderside = 3;
constexpr float RepeatsPerMetre = 0.5f;

void AddSlab(const Rect& area, float y, const MaterialPtr& material) {
  MeshRenderer& slab = CreatePrimitive(Primitive::Cube, "DeepSlab", nullptr, material);
  Node& node = slab.Owner();
  node.SetPosition({area.Center().x, y, area.Center().y});
  node.SetLocalScale({area.Size().x, Thickness, area.Size().y});
  node.Add<BoxCollider>();

  // Mapped by world position, so that no seam shows between slabs.
  MeshData data = slab.mesh->Data();
  // The node must have its position and scale by now, since both enter the world position. A
  // vertex at x 9, z -30 gets (4.5, -15) whichever slab it belongs to.
  data.uv0.clear();
  for (const Vec3& vertex : data.positions) {
    const Vec3 world = node.PointToWorld(vertex);
    data.uv0.push_back(Vec2(world.x, world.z) * RepeatsPerMetre);
  }
  slab.mesh = Mesh::From(std::move(data));
}

void Surround(const MeshRenderer* own, float y) {
  const MaterialPtr material = own && !own->materials.empty() ? own->materials.front() : nullptr;
  // The first two strips take the corners; the other two span only z -9 to 9, so none overlap.
  AddSlab({{-Outer, Inner}, {Outer, Outer}}, y, material);
  AddSlab({{-Outer, -Outer}, {Outer, -Inner}}, y, material);
  AddSlab({{Inner, -Inner}, {Outer, Inner}}, y, material);
  AddSlab({{-Outer, -Inner}, {-Inner, Inner}}, y, material);
}

}  // namespace

void ExtendSlabs() {
  Node* floor = Scene::FindNode("TunnelFloor");
  const Node* ceiling = Scene::FindNode("Ceiling");
  Surround(floor ? floor->FirstBelow<MeshRenderer>() : nullptr, FloorTop - Thickness / 2);
  Surround(ceiling ? ceiling->Get<MeshRenderer>() : nullptr, CeilingUnderside + Thickness / 2);
}
