/*
 * Writes one line to the log that tells what the renderer has to work with: the shaders found, the
 * cameras and the mesh renderers. It does so a few seconds after its own start and after every
 * scene load that follows. The Describe functions each return a piece that brings its own
 * separator, and Probe joins them.
 */
#include "game/services/render_probe.h"

#include <algorithm>

#include "game/services/port_shaders.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/layers.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"

namespace {

constexpr float Delay = 3;
// Limits only the details; the counts cover all renderers.
constexpr std::size_t RenderersListed = 8;

/// The renderer has one way of drawing, with nothing to choose it by, and no sky. Its cameras clear to a colour and
/// draw every layer to the screen.
constexpr std::string_view Pipeline = "NULL";
constexpr std::string_view Skybox = "null";

const char* YesNo(bool yes) { return yes ? "True" : "False"; }

// Looks at the first material only. Null stands for no materials, an empty first place or a
// material without a shader.
const Shader* ShaderOf(const MeshRenderer* renderer) {
  return renderer->materials.empty() || !renderer->materials[0] ? nullptr : renderer->materials[0]->GetShader();
}

std::string DescribeShaders() {
  // Asks for each name directly, not through PortShaders::Lit and its like, whose fallbacks would
  // hide that the game's own shader is missing.
  const auto found = [](std::string_view name) { return YesNo(Shader::Find(name)); };
  return fmt::format(" | shaders: WorldLit={} Unlit={} Particles={} StubLit={}", found(PortShaders::LitName),
                     found(PortShaders::UnlitName), found(PortShaders::ParticleUnlitName), found(StandardShader::Lit));
}

std::string DescribeCameras() {
  // On active objects, whether enabled or not, as the renderers are counted.
  const std::vector<Camera*> cameras = Scene::FindAll<Camera>();
  std::string text = fmt::format(" | cameras={}", cameras.size());
  for (const Camera* camera : cameras) {
    const Vec3 at = camera->Owner().Position();
    // Clear, mask, depth and target are the same for every camera; the name, the enabled state and
    // the position are read from it.
    text +=
        fmt::format(" [{} enabled={} clear=Color mask={} depth=0 rt=screen pos=({:.1f}, {:.1f}, {:.1f})]",
                    camera->Owner().Name(), YesNo(camera->Enabled()), static_cast<int>(AllLayers), at.x, at.y, at.z);
  }
  return text;
}

std::string DescribeRenderers() {
  const std::vector<MeshRenderer*> renderers = Scene::FindAll<MeshRenderer>();
  std::string text = fmt::format(" | meshRenderers={}", renderers.size());
  for (std::size_t i = 0; i < std::min(renderers.size(), RenderersListed); ++i) {
    const Node& node = renderers[i]->Owner();
    const Shader* shader = ShaderOf(renderers[i]);
    text += fmt::format(" [{} sh={} layer={}]", node.Name(), shader ? shader->Name() : "NULL", node.Layer());
  }
  // "Visible" here means that the component is running, not that it is on screen.
  return text + fmt::format(" visibleRenderers={} nullShader={}", std::ranges::count_if(renderers, &Component::Running),
                            std::ranges::count(renderers, nullptr, ShaderOf));
}

// The name is taken by value because the routine outlasts the event's reference to it. The scene
// is described only after the wait, in whatever state it is by then.
Routine Probe(std::string scene) {
  co_await WaitRealSeconds(Delay);
  Log::Info("PROBE scene={} | rp={}{} | skybox={}{}{}", scene, Pipeline, DescribeShaders(), Skybox, DescribeCameras(),
            DescribeRenderers());
}

}  // namespace

void RenderProbe::OnStart() {
  Scene::Loaded.Subscribe(*this, [this](const std::string& scene) { Run(Probe(scene)); });
  // The scene that is already active gets its probe here, without waiting for another load.
  Run(Probe(Scene::ActiveName()));
}
