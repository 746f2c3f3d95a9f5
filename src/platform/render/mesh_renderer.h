#pragma once

#include <optional>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/visual.h"

/// Draws a mesh at its node while it runs.
class MeshRenderer : public Visual {
 public:
  MeshRenderer(MeshPtr initialMesh, std::vector<MaterialPtr> initialMaterials);
  MeshRenderer(MeshPtr initialMesh, MaterialPtr material);

  /// Gives every slot this material.
  void SetMaterial(const MaterialPtr& material);
  /// Swaps the first material for a copy that can be changed without touching other renderers.
  MaterialPtr OwnMaterial();
  Bounds WorldBounds() const;

  MeshPtr mesh;
  /// One for each submesh. Each further one draws the whole mesh again.
  std::vector<MaterialPtr> materials;
  bool castsShadows = true;
  bool receivesShadows = true;

 protected:
  void Submit(DrawList& list, const Mesh& shape) const;

 private:
  void OnDraw(DrawList& list) override;
};

/// A mesh bent by bones. It casts no shadow unless told to.
class SkinnedMeshRenderer final : public MeshRenderer {
 public:
  struct Bone {
    Ref<Node> node;
    /// From the mesh's space to the bone's, in the pose that the mesh was modelled in.
    Mat4 inverseBind;
  };

  SkinnedMeshRenderer(MeshPtr initialMesh, std::vector<MaterialPtr> initialMaterials, std::vector<Bone> skeleton);

  /// The vertices in world space, in the bones' present pose.
  std::vector<Vec3> BakeWorldPositions() const;

 private:
  void OnDraw(DrawList& list) override;

  /// The mesh in the bones' present pose, in the space that `fromWorld` leads to.
  MeshData Posed(const Mat4& fromWorld) const;

  std::vector<Bone> bones;
  Mesh posed;
};

/// The box around every renderer on a node and below it; nothing when there is none.
std::optional<Bounds> RenderedBounds(Node& root);
/// For every renderer on a node and below it.
void SetCastsShadows(Node& root, bool on);
void SetMaterialBelow(Node& root, const MaterialPtr& material);
