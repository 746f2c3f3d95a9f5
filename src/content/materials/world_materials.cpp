#include "content/materials/world_materials.h"

#include "game/services/port_shaders.h"
#include "platform/render/material.h"
#include "platform/scene/resources.h"

namespace {

MaterialPtr MakeDecal() {
  // First of all that is see-through, since it lies on the wall behind the rest.
  MaterialPtr decal =
      Material::On(PortShaders::Lit(), DrawState::Transparent(Blend::Alpha, RenderQueue::LastOpaque + 1));
  decal->Set("_BaseColor", Colors::White);
  decal->Set("_Smoothness", 0.0f);
  return decal;
}

}  // namespace

void DefineWorldMaterials() { Resources::Define<Material>("FX/Decal", MakeDecal); }
