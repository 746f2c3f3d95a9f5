#pragma once

#include <string>
#include <vector>

#include "content/models/kit/finish.h"
#include "content/models/kit/shape.h"
#include "platform/render/model.h"

/// Shapes with their finishes, on the way to becoming one mesh.
///
///     Assembly mug;
///     mug.Add(Finishes::Paint(Green), Shapes::Lathe({{0, 0}, {0.04f, 0}, {0.04f, 0.1f}, {0, 0.1f}}));
///     mug.Add(Finishes::Steel, Shapes::Torus(0.03f, 0.008f).Along(Axis::Forward).At(0.04f, 0.05f, 0));
///     return ModelOf(mug.Bake("Mug"));
class Assembly {
 public:
  Assembly& Add(const Finish& finish, const Shape& shape);
  /// For glass, flames and labels. The material gets the shape's tint and texture coordinates.
  Assembly& Add(const MaterialPtr& material, const Shape& shape);

  /// Darkens the crevices and makes the mesh. The first submesh holds all the finishes, in their order.
  MeshData BakeMesh() const;
  /// A part at `pivot` that turns about that point, with the shapes still where they were put.
  ModelPart Bake(std::string name, Vec3 pivot = {}) const;

 private:
  struct Piece {
    Finish finish;
    /// Null for a finish.
    MaterialPtr material;
    std::size_t vertexEnd = 0;
    std::size_t indexEnd = 0;
  };

  /// One for each submesh; null stands for the finishes.
  std::vector<MaterialPtr> Materials() const;

  Shape whole;
  std::vector<Piece> pieces;
};

/// A new material that draws finishes. Like the standard lit one, it takes "_BaseColor" and "_EmissionColor".
MaterialPtr NewFinishMaterial();

ModelPtr ModelOf(ModelPart root, std::vector<ModelPart> children = {});
