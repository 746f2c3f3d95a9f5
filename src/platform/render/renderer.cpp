#include "platform/render/renderer.h"

#include "platform/render/draw_list.h"
#include "platform/render/light.h"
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

TexturePtr LoadTexture(std::string_view path) {
  std::optional<Bitmap> bitmap = DecodePng(Files::ReadAsset(std::string(path) + ".png").value_or(""));
  return bitmap ? Texture::From(std::move(*bitmap)) : nullptr;
}

}  // namespace

void Draw::Once(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& transform) {
  if (mesh) requests.push_back({mesh, material, transform, {}, mesh->LocalBounds().Transformed(transform)});
}

void Draw::Instanced(const MeshPtr& mesh, const MaterialPtr& material, std::span<const Mat4> transforms,
                     const Bounds& bounds, std::uint64_t version) {
  if (mesh && !transforms.empty()) requests.push_back({mesh, material, {}, transforms, bounds, version});
}

void Renderer::Start() {
  Resources::SetLoader<Texture>(LoadTexture);
  Ambient::Set(Colors::Black);
  ShaderGlobals::Clear();
  requests.clear();
}

void Renderer::EndFrame() { requests.clear(); }
