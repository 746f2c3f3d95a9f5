#include "game/services/port_shaders.h"

#include "platform/render/material.h"

// No cache of their own: the platform keeps every shader that it has found, for as long as the renderer lasts.

const Shader* PortShaders::Lit() { return Resolve(LitName, StandardShader::Lit, StandardShader::FlatColor); }

const Shader* PortShaders::Unlit() { return Resolve(UnlitName, StandardShader::Unlit, StandardShader::FlatColor); }

const Shader* PortShaders::ParticleUnlit() {
  return Resolve(ParticleUnlitName, StandardShader::Particles, StandardShader::Sprite);
}

const Shader* PortShaders::Resolve(std::string_view preferred, std::string_view fallback, std::string_view lastResort) {
  for (const std::string_view name : {preferred, fallback, lastResort}) {
    if (const Shader* shader = Shader::Find(name)) return shader;
  }
  return nullptr;
}
