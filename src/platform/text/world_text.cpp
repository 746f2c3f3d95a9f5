/*
 * Draws a text as one mesh for each texture that its glyphs lie on. Every late update compares the
 * lettering, box, gradient and material with those last used and rebuilds the meshes only on a
 * change. The colour is set on the materials each frame, so fading a text rebuilds nothing.
 */
#include "platform/text/world_text.h"

#include <map>

#include "platform/render/renderer.h"
#include "platform/scene/node.h"
#include "platform/text/internal/glyph_atlas.h"
#include "platform/text/internal/text_material.h"

namespace {

constexpr float MetresPerUnit = 0.1f;

// The glyph must already be in the atlas, as its `uv` is read here.
void AddGlyph(MeshData& mesh, const PlacedGlyph& placed, const VerticalGradient& gradient) {
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  const Rect& uv = placed.glyph->uv;
  const std::array<Vec2, 4> uvs = uv.Corners();
  for (std::size_t i = 0; i < uvs.size(); ++i) {
    // The corners come from this same rectangle, so the exact comparison holds.
    const Color shade = uvs[i].y == uv.max.y ? gradient.top : gradient.bottom;
    mesh.positions.emplace_back(placed.corners[i] * MetresPerUnit, 0);
    mesh.uv0.push_back(uvs[i]);
    mesh.uv1.emplace_back(placed.weight, 0, 0, 0);
    mesh.colors.push_back(Color32::From(shade * placed.color.value_or(Colors::White)));
  }
  mesh.submeshes.resize(1);
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.submeshes[0].indices.push_back(first + corner);
}

}  // namespace

/// After all that might still move or change the text in this frame.
int WorldText::ExecutionOrder() const { return -Order::Platform; }

void WorldText::OnLateUpdate() {
  // A box of 3 by 1 metres reaches from (−15, −5) to (15, 5) in layout units.
  const Vec2 half = size / (2 * MetresPerUnit);
  const Paint paint{gradient, material ? material : PlainTextMaterial()};
  // `Refresh` stands first because it also updates the layout, which `||` would otherwise skip.
  if (cache.Refresh(*this, {-half, half}) || paint != painted) {
    painted = paint;
    BuildParts();
  }
  for (const Part& part : parts) {
    part.material->Set("_BaseColor", color);
    Draw::Once(part.mesh, part.material, Owner().WorldMatrix());
  }
}

void WorldText::BuildParts() {
  parts.clear();
  if (!painted.material) return;

  std::map<const Texture*, MeshData> meshes;
  for (const PlacedGlyph& placed : cache.layout.glyphs) {
    // Inline pictures have no glyph and are not drawn here.
    if (!placed.glyph) continue;
    // Has to come before `page` is read, which picks the mesh.
    GlyphAtlas::Prepare(*placed.glyph);
    AddGlyph(meshes[placed.glyph->page], placed, gradient.value_or(VerticalGradient()));
  }
  for (auto& [page, mesh] : meshes) {
    // A copy, because the colour and texture set on it would otherwise reach other users of the
    // material.
    parts.push_back({Mesh::From(std::move(mesh)), painted.material->Copy()});
    parts.back().material->Set("_BaseMap", GlyphAtlas::Share(page));
  }
}
