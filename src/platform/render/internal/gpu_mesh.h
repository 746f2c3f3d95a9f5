#pragma once

#include <optional>
#include <vector>

#include "platform/render/internal/gl.h"
#include "platform/render/mesh.h"

/// The locations that "Include/Common.glsl" gives to the vertex inputs. `Model` takes four.
namespace Attribute {
enum : GLuint { Position, Normal, Uv0, Uv1, Color, Model };
}

/// A stretch of a mesh's indices, counted through all its submeshes.
struct IndexRun {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

/// The GPU's copy of a mesh. Its layout is learnt when the mesh first comes into view, and its vertices are sent only
/// when some of it faces the viewer: most of the rock never does.
class GpuMesh {
 public:
  /// Whether this geometry, or an earlier one of the mesh, has been drawn.
  static bool EverDrawn(const Mesh& mesh);

  /// The parts of a submesh that can face an eye, which is given in the mesh's space; without one, all of it. An index
  /// that is no submesh's stands for the whole mesh. The mesh is bound unless `runs` comes back empty.
  static void BindVisible(const Mesh& mesh, int submesh, std::optional<Vec3> eye, std::vector<IndexRun>& runs);

 private:
  struct Part {
    IndexRun whole;
    std::vector<FacingRun> facings;
  };

  void LearnLayout(const Mesh& mesh);
  void FindRuns(int submesh, std::optional<Vec3> eye, std::vector<IndexRun>& runs) const;
  void Upload(const Mesh& mesh);

  std::vector<Part> parts;
  std::uint64_t layoutVersion = 0;
  std::uint64_t uploadedVersion = 0;
  GlObject vertexArray;
  GlObject vertices;
  GlObject indices;
};
