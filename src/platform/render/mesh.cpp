/*
 * Stamps every change of geometry with a number from one counter shared by all meshes, so a
 * version is not given out twice. Geometry is either held outright, or made by a recipe when first
 * read and kept until it is dropped.
 */
#include "platform/render/mesh.h"

#include <atomic>

namespace {

/// Meshes may be made on any thread.
std::atomic<std::uint64_t> lastVersion;

Bounds Around(const std::vector<Vec3>& points) {
  // The box starts from the first point, so there has to be one.
  if (points.empty()) return {};
  Bounds bounds{points.front(), points.front()};
  for (const Vec3& point : points) bounds.Enclose(point);
  return bounds;
}

}  // namespace

MeshPtr Mesh::From(MeshData data) {
  auto mesh = std::make_shared<Mesh>();
  mesh->Set(std::move(data));
  return mesh;
}

void Mesh::Set(MeshData data) {
  localBounds = Around(data.positions);
  geometry = std::move(data);
  recipe = nullptr;
  version = ++lastVersion;
}

void Mesh::SetOnDemand(Bounds bounds, std::function<MeshData()> make) {
  localBounds = bounds;
  geometry.reset();
  recipe = std::move(make);
  version = ++lastVersion;
}

const MeshData& Mesh::Data() const {
  if (!geometry) geometry = recipe ? recipe() : MeshData();
  return *geometry;
}
