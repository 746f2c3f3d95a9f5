/*
 * Builds one world-space mesh from a system's particles, anew at every call. Positions are first
 * brought into the world and, if asked, sorted. Each particle then gets a placement, either as a
 * mesh, a flat quad or a streak, and a copy of the shape is appended with its colour and texture
 * tile.
 */
#include "platform/particles/internal/geometry.h"

#include <algorithm>

#include "platform/render/primitives.h"

namespace {

/// Where a shape's x, y and z axes and its origin go.
struct Placement {
  // Leaves the centre out, so it serves normals as well as positions. The axes carry the size.
  Vec3 Turn(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }

  Vec3 x, y, z, center;
};

Placement Rotated(Vec3 center, Quat rotation, float size) {
  return {rotation * Axis::Right * size, rotation * Axis::Up * size, rotation * Axis::Forward * size, center};
}

/// The head is at the particle, and the tail trails behind it.
Placement Streak(Vec3 head, Vec3 motion, float size, const ParticleStretch& stretch, Vec3 sight) {
  const Vec3 along = Normalized(motion);
  // With size 0.2, length scale 2, speed 5 and velocity scale 0.1, the streak is 0.4 + 0.5 = 0.9
  // long.
  const Vec3 length = along * (size * stretch.lengthScale) + motion * stretch.velocityScale;
  return {length, Normalized(Cross(sight, along)) * size, sight, head - length * 0.5f};
}

void AddShape(MeshData& data, const MeshData& shape, const Placement& placement, Color32 color, int tile, int tiles) {
  // Taken before the new vertices go in, to shift the shape's indices. For a second shape of four
  // vertices it is 4, so index 2 becomes 6.
  const auto first = static_cast<std::uint32_t>(data.positions.size());
  for (const Vec3& position : shape.positions) data.positions.push_back(placement.center + placement.Turn(position));
  // Shaders normalise them.
  for (const Vec3& normal : shape.normals) data.normals.push_back(placement.Turn(normal));
  // With 4 tiles each way, tile 6 is column 2, row 1, and uv (0.5, 0.5) lands at (0.625, 0.375).
  const Vec2 corner = IVec2(tile % tiles, tile / tiles);
  for (const Vec2& uv : shape.uv0) data.uv0.push_back((corner + uv) / static_cast<float>(tiles));
  // Fills in the new vertices alone; earlier ones keep their colour.
  data.colors.resize(data.positions.size(), color);
  for (const Submesh& submesh : shape.submeshes) {
    for (const std::uint32_t index : submesh.indices) data.submeshes.front().indices.push_back(first + index);
  }
}

}  // namespace

MeshData ParticleGeometry(std::span<const Particle> particles, const ParticleSettings& settings, const Mat4& toWorld,
                          Vec3 cameraPosition, Quat cameraRotation) {
  // A copy, because the system's own particles must keep their space and order. Only the position
  // is converted, which is why `motion` is still transformed for streaks below.
  std::vector<Particle> inWorld(particles.begin(), particles.end());
  for (Particle& particle : inWorld) particle.position = TransformPoint(toWorld, particle.position);
  if (settings.sortByDistance) {
    // Farthest first, so that nearer particles blend over those behind them.
    std::ranges::sort(inWorld, std::greater(),
                      [&](const Particle& particle) { return DistanceSquared(particle.position, cameraPosition); });
  }

  const auto place = [&](const Particle& particle) {
    const float size = particle.size * settings.sizeOverLife.At(particle.Progress());
    if (settings.mesh) return Rotated(particle.position, Euler(particle.rotation * RadToDeg), size);
    if (!settings.stretch) {
      // The roll is applied before the camera's rotation, so it turns the quad about the line of
      // sight.
      return Rotated(particle.position, cameraRotation * AngleAxis(particle.rotation.z * RadToDeg, Axis::Forward),
                     size);
    }
    return Streak(particle.position, TransformVector(toWorld, particle.motion), size, *settings.stretch,
                  Normalized(particle.position - cameraPosition));
  };

  const MeshData& shape = (settings.mesh ? settings.mesh : PrimitiveMesh(Primitive::Quad))->Data();
  MeshData data{.submeshes = {Submesh()}};
  for (const Particle& particle : inWorld) {
    const Color32 color = Color32::From(particle.color * settings.colorOverLife.At(particle.Progress()));
    AddShape(data, shape, place(particle), color, particle.tile, settings.tiles);
  }
  return data;
}
