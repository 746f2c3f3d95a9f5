/*
 * Joins shapes into one growing surface and turns it into a mesh with one submesh per distinct
 * material. Pieces record only where their vertices and indices end, so baking walks both lists
 * once, in the order the shapes were added. Occlusion is worked out over the joined surface, so
 * that pieces darken one another where they meet. Finishes travel in the vertex data and share a
 * single material.
 */
#include "content/models/kit/assembly.h"

#include <algorithm>
#include <iterator>

#include "content/models/kit/occlusion.h"

namespace {

/// What is left of a colour in the deepest crevice.
constexpr float CreviceShade = 0.42f;
constexpr float CreviceGrime = 0.8f;
/// Flats get a few chips too.
constexpr float FlatExposure = 0.3f;

/// The layout is that of "Models/Finish.glsl".
void AddVertex(MeshData& mesh, const Shape::Vertex& vertex, const Finish& finish, float openness) {
  const float shade = finish.glow > 0 ? 1 : Lerp(CreviceShade, 1.0f, openness);
  mesh.positions.push_back(vertex.position);
  mesh.normals.push_back(vertex.normal);
  mesh.colors.push_back(Color32::From((finish.color * vertex.tint).Shaded(shade)));
  mesh.uv0.emplace_back(finish.smoothness, finish.metallic);
  // An open flat with chips 0.6 gets 0.6 * 0.3 = 0.18, an open crest the full 0.6. Grime goes the
  // other way: 0.5 grows to 0.9 where openness is 0.
  mesh.uv1.emplace_back(finish.chips * Lerp(FlatExposure, 1.0f, vertex.edge) * openness,
                        finish.grime * (1 + CreviceGrime * (1 - openness)), finish.glow, finish.grain);
}

}  // namespace

Assembly& Assembly::Add(const Finish& finish, const Shape& shape) {
  whole += shape;
  pieces.push_back({finish, nullptr, whole.vertices.size(), whole.indices.size()});
  return *this;
}

Assembly& Assembly::Add(const MaterialPtr& material, const Shape& shape) {
  Add(Finish{}, shape).pieces.back().material = material;
  return *this;
}

std::vector<MaterialPtr> Assembly::Materials() const {
  std::vector<MaterialPtr> materials;
  for (const Piece& piece : pieces) {
    if (std::ranges::count(materials, piece.material) > 0) continue;
    // Null goes to the front and the rest keep the order of first use, which is why `Bake` needs
    // to look for it only there.
    materials.insert(piece.material ? materials.end() : materials.begin(), piece.material);
  }
  return materials;
}

MeshData Assembly::BakeMesh() const {
  const std::vector<float> openness = Openness(whole);
  const std::vector<MaterialPtr> materials = Materials();
  MeshData mesh;
  mesh.submeshes.resize(materials.size());
  std::size_t vertex = 0;
  std::size_t index = 0;
  for (const Piece& piece : pieces) {
    for (; vertex < piece.vertexEnd; ++vertex) {
      const bool seeThrough = piece.material && piece.material->state.blend != Blend::Opaque;
      // See-through pieces are not darkened themselves, but they still count as solid when their
      // neighbours' openness is measured.
      AddVertex(mesh, whole.vertices[vertex], piece.finish, seeThrough ? 1 : openness[vertex]);
      // Texture coordinates take the slot where a finish keeps its smoothness and metallic.
      if (piece.material) mesh.uv0.back() = whole.vertices[vertex].uv;
    }
    Submesh& submesh = mesh.submeshes[std::ranges::find(materials, piece.material) - materials.begin()];
    // The indices already count from the start of `whole`, and vertices are copied in that same
    // order, so they need no shift.
    for (; index < piece.indexEnd; ++index) submesh.indices.push_back(whole.indices[index]);
  }
  return mesh;
}

ModelPart Assembly::Bake(std::string name, Vec3 pivot) const {
  MeshData mesh = BakeMesh();
  for (Vec3& position : mesh.positions) position -= pivot;
  // The same list, in the same order, as `BakeMesh` used to number the submeshes.
  std::vector<MaterialPtr> materials = Materials();
  if (!materials.empty() && !materials.front()) materials.front() = NewFinishMaterial();
  return {.name = std::move(name),
          .mesh = Mesh::From(std::move(mesh)),
          .materials = std::move(materials),
          .position = pivot};
}

MaterialPtr NewFinishMaterial() {
  MaterialPtr material = Material::On(Shader::Find("Models/Finish"));
  material->Set("_BaseColor", Colors::White);
  return material;
}

ModelPtr ModelOf(ModelPart root, std::vector<ModelPart> children) {
  std::ranges::move(children, std::back_inserter(root.children));
  return std::make_shared<Model>(Model{.root = std::move(root)});
}
