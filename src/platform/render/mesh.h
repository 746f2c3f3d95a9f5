#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/bounds.h"
#include "platform/core/color.h"

class GpuMesh;

/// A run of a submesh's indices whose triangles all face one way, skipped whole when seen from behind.
struct FacingRun {
  Vec3 normal;
  /// The least dot(normal, vertex) in the run, in the mesh's own space.
  float rearPlane = 0;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

/// The triangles that one material draws. Front faces wind clockwise.
struct Submesh {
  std::vector<std::uint32_t> indices;
  /// Optional; when given they cover all the indices.
  std::vector<FacingRun> facings;
};

struct BoneWeights {
  std::array<std::uint8_t, 4> bones{};
  Vec4 weights;
};

/// Every vertex stream but the positions is either empty or as long as they are.
struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uv0;
  std::vector<Vec4> uv1;
  /// Reach the shader as plain data; white where there are none.
  std::vector<Color32> colors;
  std::vector<BoneWeights> skin;
  std::vector<Submesh> submeshes;
};

/// Geometry that goes to the GPU when it is first seen.
class Mesh {
 public:
  static std::shared_ptr<Mesh> From(MeshData data = {});

  /// Also works out the bounds.
  void Set(MeshData data);
  /// Puts off making the geometry until it is first seen or read, and keeps no copy once the GPU has it.
  void SetOnDemand(Bounds bounds, std::function<MeshData()> make);

  /// For an on-demand mesh the reference lasts only until a frame is drawn.
  const MeshData& Data() const;
  Bounds LocalBounds() const { return localBounds; }

  /// Changes with the geometry, and is never the same for two meshes.
  std::uint64_t Version() const { return version; }
  bool OnDemand() const { return recipe != nullptr; }

 private:
  friend class GpuMesh;

  /// Empty while an on-demand mesh has no copy.
  mutable std::optional<MeshData> geometry;
  std::function<MeshData()> recipe;
  Bounds localBounds;
  std::uint64_t version = 0;
  mutable std::shared_ptr<GpuMesh> gpu;
};

using MeshPtr = std::shared_ptr<Mesh>;
