#pragma once

#include <string_view>

class Shader;

/// The shaders for materials that are made in code. Each falls back to the platform's own where the game's is missing
/// or too much for the device, and is null only when those fail too.
namespace PortShaders {

inline constexpr std::string_view LitName = "Tarnholt/WorldLit";
inline constexpr std::string_view UnlitName = "Tarnholt/Unlit";
inline constexpr std::string_view ParticleUnlitName = "Tarnholt/ParticlesUnlit";

const Shader* Lit();
const Shader* Unlit();
const Shader* ParticleUnlit();

/// The first of the three that exists.
const Shader* Resolve(std::string_view preferred, std::string_view fallback, std::string_view lastResort);

}  // namespace PortShaders
