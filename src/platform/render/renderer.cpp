/*
 * Gathers what a frame is to show and passes it to the pipeline. Visuals add themselves to the
 * draw list, while `Draw` calls wait in `requests` until a frame with a main camera turns them
 * into items. The list is emptied once the scene is drawn, the requests only by `EndFrame`, so
 * that has to follow each frame. All of this state is shared without locks, so the calls belong on
 * one thread.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera.h"
#include "platform/render/internal/pipeline.h"
#include "platform/render/light.h"
#include "platform/render/visual.h"
#include "platform/scene/node.h"
#include "platform/scene/resources.h"
#include "platform/system/files.h"

namespace {

/// What a `Draw` call asked for, kept alive until the frame ends.
struct Request {
  MeshPtr mesh;
  MaterialPtr material;
  Mat4 transform;
  /// Empty for a single copy at `transform`.
  std::span<const Mat4> instances;
  Bounds bounds;
  std::uint64_t version = 0;
};

std::vector<Request> requests;
std::vector<std::function<MaterialPtr()>> awaitingWarmUp;
DrawList drawList;

/// Made by the first drawn frame: most tests never draw one.
Pipeline& GetPipeline() {
  static Pipeline pipeline;
  return pipeline;
}

void FillDrawList(const Camera& camera) {
  drawList.cameraPosition = camera.Owner().Position();
  drawList.cameraRotation = camera.Owner().Rotation();
  for (Visual* visual : Visual::AllRunning()) visual->OnDraw(drawList);
  for (const Request& request : requests) {
    // The item points into the request, even to its transform when there is a single copy.
    // `requests` must therefore not change until the scene is drawn.
    drawList.Add({.mesh = request.mesh.get(),
                  .material = request.material.get(),
                  .transforms = request.instances.empty() ? std::span(&request.transform, 1) : request.instances,
                  .bounds = request.bounds,
                  .version = request.version,
                  .castsShadows = !request.instances.empty()});
  }
}

TexturePtr LoadTexture(std::string_view path) {
  std::optional<Bitmap> bitmap = DecodePng(Files::ReadAsset(std::string(path) + ".png").value_or(""));
  return bitmap ? Texture::From(std::move(*bitmap)) : nullptr;
}

}  // namespace

void Draw::Once(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& transform) {
  // The bounds are taken now: a mesh that is changed later in the frame keeps the old box.
  if (mesh) requests.push_back({mesh, material, transform, {}, mesh->LocalBounds().Transformed(transform)});
}

void Draw::Instanced(const MeshPtr& mesh, const MaterialPtr& material, std::span<const Mat4> transforms,
                     const Bounds& bounds, std::uint64_t version) {
  // No transforms must mean no request, because `FillDrawList` takes an empty span for a single
  // copy at `transform`.
  if (mesh && !transforms.empty()) requests.push_back({mesh, material, {}, transforms, bounds, version});
}

void Renderer::Start() {
  Resources::SetLoader<Texture>(LoadTexture);
  Ambient::Set(Colors::Black);
  ShaderGlobals::Clear();
  // Both lists outlive a run, so a second start would otherwise inherit what the first one left.
  requests.clear();
  awaitingWarmUp.clear();
}

void Renderer::DrawFrame(IVec2 size, const Overlay& overlay) {
  GlObject::DeleteAbandoned();
  Pipeline& pipeline = GetPipeline();
  // A window without area, such as 0 by 600, is drawn as 1 by 600.
  pipeline.Resize(glm::max(size, 1));
  // One a frame, so that the first frames are not kept waiting.
  if (!awaitingWarmUp.empty()) {
    // Taken from the end, so the latest addition goes first. A recipe that gives null still uses
    // up its turn.
    if (const MaterialPtr material = awaitingWarmUp.back()()) pipeline.WarmUp(*material);
    awaitingWarmUp.pop_back();
  }
  const Camera* camera = Camera::Main();
  if (camera) FillDrawList(*camera);
  pipeline.DrawScene(camera, drawList);
  // Must happen before `EndFrame` frees the requests that the items point to.
  drawList.items.clear();
  pipeline.DrawOverlay(overlay);
}

void Renderer::WarmUp(MaterialPtr material) {
  // Shares ownership, so the caller may let go of the material before its turn comes.
  awaitingWarmUp.emplace_back([kept = std::move(material)] { return kept; });
}

void Renderer::WarmUpResources() {
  for (const auto& recipe : Resources::Shelf<Material>::recipes) {
    awaitingWarmUp.emplace_back([path = recipe.first] { return Resources::Load<Material>(path); });
  }
}

void Renderer::Present(IVec2 windowSize) { GetPipeline().Present(windowSize); }

Bitmap Renderer::ReadFrame() { return GetPipeline().Read(); }

void Renderer::EndFrame() { requests.clear(); }
