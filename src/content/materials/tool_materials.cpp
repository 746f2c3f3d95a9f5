/*
 * Registers under fixed paths the materials for aiming, ghosts, outlines and machine effects. Each
 * path is paired with a function that builds its material, and most pairs come from one helper
 * that takes a shader, a draw state and a tint. The outline is made by two materials that work
 * together through the stencil, so their queues must keep their order.
 */
#include "content/materials/tool_materials.h"

#include "platform/render/material.h"
#include "platform/scene/resources.h"
#include "player/explosives/dynamite.h"
#include "player/fists/punch_rig.h"

namespace {

constexpr DrawState SeeThrough = DrawState::Transparent(Blend::Alpha);
constexpr int OutlineQueue = RenderQueue::Transparent + 100;

/// Drawn only where something hides it, and before the arms, so that it never shows through those.
constexpr DrawState WhereHidden{
    .queue = PunchRig::HandsQueue - 10, .blend = Blend::Alpha, .depthTest = DepthTest::Behind, .writesDepth = false};

constexpr DrawState TwoSided(DrawState state) {
  state.cull = Cull::None;
  return state;
}

// The maker copies the view and not its text, so `shader` must point at characters that outlive
// this call, as a string literal does.
void Define(const std::string& path, std::string_view shader, DrawState state, Color color = Colors::White) {
  Resources::Define<Material>(path, [=] {
    MaterialPtr material = Material::On(Shader::Find(shader), state);
    material->Set("_Color", color);
    return material;
  });
}

MaterialPtr ShredderDust() {
  MaterialPtr material = Material::On(Shader::Find(StandardShader::Lit));
  material->Set("_BaseColor", Color{0.6f, 0.57f, 0.52f});
  return material;
}

}  // namespace

void DefineToolMaterials() {
  Define("FX/AimRing", StandardShader::FlatColor, {}, {0.86f, 0.86f, 0.84f});
  Define("FX/AimCenter", StandardShader::FlatColor, {}, {0.94f, 0.6f, 0.35f});
  Define("FX/AimThrough", StandardShader::FlatColor, TwoSided(WhereHidden));

  Define("FX/Cone", "FX/Cone", TwoSided(SeeThrough));
  Resources::Define<Material>("FX/Streak", [] { return Dynamite::Particles(false); });
  Resources::Define<Material>("FX/ShredderDust", ShredderDust);

  Define("FX/Ghost", "FX/Ghost", SeeThrough);
  Define("FX/XRay", "FX/XRay", WhereHidden, {1, 0.8f, 0.25f, 0.8f});
  // Leaves nothing on screen but a stencil mark, and ignores depth so that hidden parts are marked
  // too.
  Define("FX/OutlineMask", StandardShader::FlatColor,
         {.queue = OutlineQueue,
          .depthTest = DepthTest::Always,
          .stencil = Stencil::Mark,
          .writesDepth = false,
          .writesColor = false});
  // One queue after the mask, so the marks are already there. Drawing only where there are none
  // keeps the shape's inside clear and leaves the rim.
  Define(
      "FX/Outline", "FX/Outline",
      TwoSided({.queue = OutlineQueue + 1, .blend = Blend::Alpha, .stencil = Stencil::Unmarked, .writesDepth = false}));
}
