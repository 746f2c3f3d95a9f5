/*
 * Makes materials from pictures, and the simple shapes that show them. Stencilled alters what
 * Pictured returns, and Pool is a scaled and turned RoundSign, so a change to either base reaches
 * the other. The transparent materials queue right after the opaque ones, to blend over what is
 * already drawn.
 */
#include "content/models/props/surfaces.h"

#include "content/models/kit/shapes.h"
#include "platform/scene/resources.h"

MaterialPtr Pictured(std::string_view picture, float smoothness) {
  MaterialPtr material = Material::On(Shader::Find(StandardShader::Lit));
  // Rock and finishes make more of the ambient light than this shader does, and a picture must not look dull by them.
  material->Set("_BaseColor", Colors::White.Shaded(1.25f));
  material->Set("_BaseMap", Resources::Load<Texture>("Props/" + std::string(picture)));
  material->Set("_Smoothness", smoothness);
  return material;
}

MaterialPtr Stencilled(std::string_view picture) {
  MaterialPtr material = Pictured(picture, 0);
  material->state = DrawState::Transparent(Blend::Alpha, RenderQueue::LastOpaque + 1);
  return material;
}

MaterialPtr Haze(Color colour, Blend blend) {
  MaterialPtr material =
      Material::On(Shader::Find(StandardShader::Unlit), DrawState::Transparent(blend, RenderQueue::LastOpaque + 1));
  material->Set("_BaseColor", colour);
  material->Set("_BaseMap", Resources::Load<Texture>("Props/haze"));
  return material;
}

// A radius of 0.5 gives a disc 1 across, so `width` and `depth` are full widths.
Shape Pool(float width, float depth) { return RoundSign(0.5f).Scaled({width, depth, 1}).Turned(-90, 0, 0); }

Shape Sign(Vec2 size) { return Shapes::Decal(size).Turned(0, 180, 0); }

Shape RoundSign(float radius) {
  Shape disc = Shapes::Lathe({{radius, 0}, {0, 0}}, 32).Along(Axis::Forward);
  for (Shape::Vertex& vertex : disc.vertices) {
    // Seen from +z, +x is on the left, so u runs against x: x = -radius gives 1 and x = radius
    // gives 0.
    vertex.uv = 0.5f + Vec2(-vertex.position.x, vertex.position.y) / (2 * radius);
  }
  return disc;
}

Shape Cloth(int along, int across, const std::function<Vec3(float, float)>& pointAt) {
  Shape cloth;
  for (const float side : {-1.0f, 1.0f}) {
    cloth.AddSheet(along + 1, across + 1, [&](int row, int column) -> Shape::Vertex {
      const Vec2 step = 1.0f / Vec2(along, across);
      const Vec2 at = Vec2(row, column) * step;
      // The slope is taken half a step to each side, so at the edges `pointAt` is asked for places
      // just outside 0 to 1: with along = 2, from -0.25 to 1.25. It must give usable points there
      // too.
      const Vec3 lengthways = pointAt(at.x + step.x / 2, at.y) - pointAt(at.x - step.x / 2, at.y);
      const Vec3 sideways = pointAt(at.x, at.y + step.y / 2) - pointAt(at.x, at.y - step.y / 2);
      const Vec3 normal = Normalized(Cross(Normalized(lengthways), Normalized(sideways)));
      return {.position = pointAt(at.x, at.y), .normal = normal * side, .uv = at};
    });
  }
  return cloth;
}
