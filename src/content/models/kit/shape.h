#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/bounds.h"
#include "platform/core/color.h"

/// A surface being modelled. It is a plain value: every operation returns a changed copy, and `+` puts two together.
struct Shape {
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    /// How exposed to knocks: 1 on the crest of a bevel, 0 on a flat.
    float edge = 0;
    /// Multiplies the colour of the finish.
    Color tint;
    Vec2 uv;
  };

  Shape At(Vec3 offset) const;
  Shape At(float x, float y, float z) const { return At({x, y, z}); }
  Shape Turned(Quat rotation) const;
  Shape Turned(float x, float y, float z) const { return Turned(Euler(x, y, z)); }
  /// Points the shape's y axis, about which lathes turn, in another direction.
  Shape Along(Vec3 direction) const { return Turned(FromToRotation(Axis::Up, direction)); }
  Shape Scaled(Vec3 scale) const;
  Shape Scaled(float scale) const { return Scaled(Vec3(scale)); }
  /// Reflected in the plane through the origin that is square to an axis.
  Shape Mirrored(Vec3 axis = Axis::Right) const { return Scaled(1.0f - 2.0f * axis); }

  /// The shape and its mirror image.
  Shape Paired(Vec3 axis = Axis::Right) const { return *this + Mirrored(axis); }
  /// Copies, each one step on from the last.
  Shape Row(int count, Vec3 step) const;
  /// Copies spread evenly round an axis through the origin.
  Shape Around(int count, Vec3 axis = Axis::Up) const;

  /// Bends, tapers or dents by moving each point smoothly. The normals follow.
  Shape Warped(const std::function<Vec3(Vec3)>& move) const;
  /// Pushes the surface in and out by up to `depth`, in bumps about `size` across.
  Shape Roughened(float depth, float size) const;
  Shape Tinted(Color tint) const;
  Shape Tinted(const std::function<Color(Vec3)>& tintAt) const;

  Shape& operator+=(const Shape& other);
  Shape operator+(const Shape& other) const { return Shape(*this) += other; }

  Bounds Extent() const;

  /// These wind the triangles to face the way that their vertices' normals do.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  /// Adds a sheet of quads over rows × columns vertices.
  void AddSheet(int rows, int columns, const std::function<Vertex(int row, int column)>& vertexAt);

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

/// Smooth, repeatable noise in -1..1, with about one bump to the unit.
float Mottle(Vec3 point);
