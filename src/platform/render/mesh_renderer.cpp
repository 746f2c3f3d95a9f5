/*
 * Turns a mesh and its materials into draw items, one for each material, placed by the owner
 * node's world matrix. The skinned kind first bends its mesh on the CPU into a second mesh of its
 * own, then submits that the same way. The helpers at the end reach renderers through the node
 * tree.
 */
#include "platform/render/mesh_renderer.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/render/draw_list.h"
#include "platform/scene/node.h"

MeshRenderer::MeshRenderer(MeshPtr initialMesh, std::vector<MaterialPtr> initialMaterials)
    : mesh(std::move(initialMesh)), materials(std::move(initialMaterials)) {}

MeshRenderer::MeshRenderer(MeshPtr initialMesh, MaterialPtr material)
    : mesh(std::move(initialMesh)), materials{std::move(material)} {}

void MeshRenderer::SetMaterial(const MaterialPtr& material) {
  // A renderer with 3 slots gets the material 3 times; one with no slots gets 1, so that it starts
  // to draw.
  materials = std::vector(std::max<std::size_t>(materials.size(), 1), material);
}

MaterialPtr MeshRenderer::OwnMaterial() {
  if (materials.empty() || !materials.front()) return nullptr;
  // Each call makes another copy, so keep the result instead of calling again. The other slots go
  // on sharing their materials.
  return materials.front() = materials.front()->Copy();
}

Bounds MeshRenderer::WorldBounds() const {
  return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(Owner().WorldMatrix());
}

void MeshRenderer::OnDraw(DrawList& list) {
  if (mesh) Submit(list, *mesh);
}

void MeshRenderer::Submit(DrawList& list, const Mesh& shape) const {
  const Mat4& transform = Owner().WorldMatrix();
  DrawItem item{.mesh = &shape,
                .submesh = 0,
                .transforms = {&transform, 1},
                .bounds = shape.LocalBounds().Transformed(transform),
                .castsShadows = castsShadows,
                .receivesShadows = receivesShadows};
  for (const MaterialPtr& material : materials) {
    item.material = material.get();
    list.Add(item);
    ++item.submesh;
  }
}

SkinnedMeshRenderer::SkinnedMeshRenderer(MeshPtr initialMesh, std::vector<MaterialPtr> initialMaterials,
                                         std::vector<Bone> skeleton)
    : MeshRenderer(std::move(initialMesh), std::move(initialMaterials)), bones(std::move(skeleton)) {
  castsShadows = false;
}

std::vector<Vec3> SkinnedMeshRenderer::BakeWorldPositions() const { return Posed(Mat4()).positions; }

// Two arms are all that is ever skinned. Bending them here spares every shader a second variant.
void SkinnedMeshRenderer::OnDraw(DrawList& list) {
  // `Submit` places the result by the owner's world matrix. The inverse takes that out beforehand,
  // or the node's transform would apply twice.
  posed.Set(Posed(glm::affineInverse(Owner().WorldMatrix())));
  Submit(list, posed);
}

MeshData SkinnedMeshRenderer::Posed(const Mat4& fromWorld) const {
  if (!mesh) return {};
  std::vector<Mat4> moves;
  std::vector<glm::mat3> normalMoves;
  for (const Bone& bone : bones) {
    // Read from right to left: from the mesh to the bone as modelled, to the world as the bone
    // stands now, then to the target space. A bone without a node follows the renderer's own node.
    moves.push_back(fromWorld * (bone.node ? bone.node->WorldMatrix() * bone.inverseBind : Owner().WorldMatrix()));
    // Keeps normals at right angles to the surface under uneven scale: where x is stretched by 2,
    // a normal's x is halved.
    normalMoves.push_back(glm::inverseTranspose(glm::mat3(moves.back())));
  }

  // A copy, because the mesh is shared and the next pose must start from the modelled vertices
  // again.
  MeshData data = mesh->Data();
  for (std::size_t vertex = 0; vertex < data.skin.size(); ++vertex) {
    const BoneWeights& skin = data.skin[vertex];
    Vec3 position;
    Vec3 normal;
    for (int i = 0; i < 4; ++i) {
      // The bone index of an unused slot is never looked up. Every index that has a weight must be
      // below the number of bones.
      if (skin.weights[i] == 0) continue;
      position += TransformPoint(moves[skin.bones[i]], data.positions[vertex]) * skin.weights[i];
      if (!data.normals.empty()) normal += normalMoves[skin.bones[i]] * data.normals[vertex] * skin.weights[i];
    }
    data.positions[vertex] = position;
    if (!data.normals.empty()) data.normals[vertex] = Normalized(normal);
  }
  return data;
}

std::optional<Bounds> RenderedBounds(Node& root) {
  std::optional<Bounds> all;
  for (const MeshRenderer* renderer : root.AllBelow<MeshRenderer>()) {
    const Bounds own = renderer->WorldBounds();
    // The first renderer's box starts the union; from then on `value_or` leaves it as it is.
    all = all.value_or(own);
    all->Enclose(own);
  }
  return all;
}

void SetCastsShadows(Node& root, bool on) {
  for (MeshRenderer* renderer : root.AllBelow<MeshRenderer>()) renderer->castsShadows = on;
}

void SetMaterialBelow(Node& root, const MaterialPtr& material) {
  for (MeshRenderer* renderer : root.AllBelow<MeshRenderer>()) renderer->SetMaterial(material);
}
