/*
 * Generates the unit shapes as vertex data and hands them out as meshes that are made once. Flat
 * shapes are put together from square faces; round ones come from turning an outline about the y
 * axis. New primitives share these meshes, but each one created without a material gets a grey one
 * of its own.
 */
#include "platform/render/primitives.h"

#include <span>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace {

constexpr int Sides = 24;
constexpr int HemisphereRings = 8;
constexpr Color PlainGrey{0.5f, 0.5f, 0.5f};

/// A unit square around `center`.
void AddFace(MeshData& data, Vec3 center, Vec3 normal) {
  // `up` must not be parallel to the normal, or the cross product is zero and the face collapses.
  // The test is enough for normals along an axis, the only ones used here.
  const Vec3 up = normal.y == 0 ? Axis::Up : Axis::Forward;
  const Vec3 right = Cross(normal, up);
  const auto first = static_cast<std::uint32_t>(data.positions.size());
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    data.positions.push_back(center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
    data.normals.push_back(normal);
    data.uv0.push_back(uv);
  }
  // Corners count from the face's first vertex: a cube's second face starts at 4 and gets the
  // triangles 4, 5, 6 and 4, 6, 7.
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) data.submeshes.front().indices.push_back(first + corner);
}

MeshData Quad() {
  MeshData data{.submeshes = {Submesh()}};
  AddFace(data, {}, -Axis::Forward);
  return data;
}

MeshData Cube() {
  MeshData data{.submeshes = {Submesh()}};
  for (const Vec3& axis : {Axis::Right, Axis::Up, Axis::Forward}) {
    AddFace(data, axis * 0.5f, axis);
    AddFace(data, axis * -0.5f, -axis);
  }
  return data;
}

/// x is the distance from the axis, y the height.
struct Ring {
  Vec2 place;
  Vec2 normal;
};

/// Turns an outline, given from the bottom up, about the y axis.
MeshData Turned(std::span<const Ring> outline) {
  MeshData data{.submeshes = {Submesh()}};
  for (const Ring& ring : outline) {
    // The last side repeats the place of the first with u = 1 instead of 0. With a shared vertex
    // the texture would run backwards across the last strip.
    for (int side = 0; side <= Sides; ++side) {
      const float u = static_cast<float>(side) / Sides;
      const Vec3 out(std::cos(2 * Pi * u), 0, std::sin(2 * Pi * u));
      data.positions.push_back(out * ring.place.x + Axis::Up * ring.place.y);
      data.normals.push_back(out * ring.normal.x + Axis::Up * ring.normal.y);
      data.uv0.emplace_back(u, InverseLerp(outline.front().place.y, outline.back().place.y, ring.place.y));
    }
  }
  std::vector<std::uint32_t>& indices = data.submeshes.front().indices;
  for (std::uint32_t ring = 0; ring + 1 < outline.size(); ++ring) {
    // Two rings in one place differ at most in their normals, and a strip between them would have
    // no area.
    if (outline[ring].place == outline[ring + 1].place) continue;
    for (std::uint32_t side = 0; side < Sides; ++side) {
      // A ring has 25 vertices. For ring 1 and side 2, low is 27 and high is 52, which gives the
      // triangles 27, 52, 53 and 27, 53, 28.
      const std::uint32_t low = ring * (Sides + 1) + side;
      const std::uint32_t high = low + Sides + 1;
      indices.insert(indices.end(), {low, high, high + 1, low, high + 1, low + 1});
    }
  }
  return data;
}

MeshData Cylinder() {
  // Each rim comes twice, once with the cap's normal and once with the wall's, which keeps the
  // edge sharp.
  const Ring outline[] = {{{0, -1}, {0, -1}},  {{0.5f, -1}, {0, -1}}, {{0.5f, -1}, {1, 0}},
                          {{0.5f, 1}, {1, 0}}, {{0.5f, 1}, {0, 1}},   {{0, 1}, {0, 1}}};
  return Turned(outline);
}

/// Two half spheres with their centres this far apart.
MeshData Capsule(float waist) {
  std::vector<Ring> outline;
  for (const int half : {-1, 0}) {
    for (int ring = 0; ring <= HemisphereRings; ++ring) {
      // Half -1 runs from -90 to 0 degrees and half 0 from 0 to 90; ring 4 of the lower half is at
      // -45. Both halves have a ring at the equator: the strip between the two is the capsule's
      // wall, and with no waist `Turned` skips it.
      const float latitude = (half + static_cast<float>(ring) / HemisphereRings) * Pi / 2;
      const Vec2 normal(std::cos(latitude), std::sin(latitude));
      outline.push_back({normal * 0.5f + Vec2(0, (half + 0.5f) * waist), normal});
    }
  }
  return Turned(outline);
}

MaterialPtr PlainMaterial() {
  MaterialPtr material = Material::On(Shader::Find(StandardShader::Lit));
  material->Set("_BaseColor", PlainGrey);
  return material;
}

}  // namespace

const MeshPtr& PrimitiveMesh(Primitive shape) {
  // In the order of `Primitive`, whose value is the index. A sphere is a capsule without a waist.
  static const MeshPtr meshes[] = {Mesh::From(Cube()), Mesh::From(Capsule(0)), Mesh::From(Cylinder()),
                                   Mesh::From(Capsule(1)), Mesh::From(Quad())};
  return meshes[static_cast<int>(shape)];
}

MeshRenderer& CreatePrimitive(Primitive shape, std::string name, Node* parent, MaterialPtr material) {
  if (!material) material = PlainMaterial();
  return Node::Create(std::move(name), parent).Add<MeshRenderer>(PrimitiveMesh(shape), std::move(material));
}
