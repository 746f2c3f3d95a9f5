#pragma once

#include <vector>

#include "content/models/kit/shape.h"

/// The points within a radius of a line, where the radius changes from one end to the other.
struct Capsule {
  static Capsule Ball(Vec3 center, float radius) { return {center, center, radius, radius}; }

  /// Negative inside.
  float DistanceTo(Vec3 point) const;

  Vec3 from;
  Vec3 to;
  float fromRadius = 0;
  float toRadius = 0;
};

/// Flesh, bone and other soft forms: capsules that melt into each other, in the order given.
class Clay {
 public:
  /// `blend` is about the width of the fillet where the capsule meets what is already there.
  Clay& Add(const Capsule& capsule, float blend, Color tint = {});
  /// Scoops a capsule out. The hollow takes the tint.
  Clay& Carve(const Capsule& capsule, float blend, Color tint = {});

  /// One smooth skin, with a vertex about every `grid` metres. Nothing thinner than that survives.
  Shape Skin(float grid) const;
  /// Negative inside.
  float DistanceTo(Vec3 point) const;
  /// Which way is out, ignoring bumps smaller than `scale`.
  Vec3 NormalAt(Vec3 point, float scale) const;

 private:
  struct Lump {
    /// Works this lump into the distance to those before it, and returns its share of the surface there.
    float Apply(Vec3 point, float& distance) const;
    Bounds Reach(float margin) const;

    Capsule capsule;
    float blend = 0;
    Color tint;
    bool carved = false;
  };

  Shape::Vertex VertexNear(Vec3 point, float grid) const;

  std::vector<Lump> lumps;
};
