/*
 * Runs the passes of a frame over one shared FrameTarget. DrawScene brings the shadow maps up to
 * date before it paints the batches in view, DrawOverlay paints over whatever the target then
 * holds, and Present copies the result to the window. Each pass binds the target before BeginPass,
 * because the painter draws into whatever is bound. Resize has to run first, since only Present
 * and Read cope without a target.
 */
#include "platform/render/internal/pipeline.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/render/camera.h"
#include "platform/render/internal/batches.h"
#include "platform/render/overlay.h"
#include "platform/render/primitives.h"
#include "platform/scene/node.h"

namespace {

constexpr DrawState OverlayState{
    .blend = Blend::Alpha, .depthTest = DepthTest::Always, .cull = Cull::None, .writesDepth = false};

View ViewOf(const Camera& camera, Vec2 size) {
  const Node& node = camera.Owner();
  // The node's scale is left out, so scaling a camera does not stretch its picture.
  const Mat4 toEye = glm::affineInverse(Compose(node.Position(), node.Rotation(), Vec3(1)));
  // The field of view is the vertical one. At 1600 by 800 pixels and 90 degrees the tangent is 1
  // and the zoom (0.5, 1).
  const Vec2 zoom = Vec2(size.y / size.x, 1) / std::tan(camera.fieldOfView * 0.5f * DegToRad);
  return View::Perspective(node.Position(), toEye, zoom, camera.nearPlane, camera.farPlane);
}

MeshData ToMesh(const Overlay& overlay) {
  MeshData data{.submeshes = {{.indices = overlay.indices}}};
  for (const Overlay::Vertex& vertex : overlay.vertices) {
    data.positions.emplace_back(vertex.position, 0);
    data.uv0.push_back(vertex.uv0);
    data.uv1.push_back(vertex.uv1);
    data.colors.push_back(vertex.color);
  }
  return data;
}

void ClipTo(const std::optional<Rect>& clip) {
  SetGlSwitch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  // Rounds the corners rather than the size, so that clips with a common edge still meet: 10.4 to
  // 20.6 becomes 10 to 21, which is 11 wide. An inverted rectangle becomes empty, as glScissor
  // rejects negative sizes.
  const IVec2 corner = glm::round(clip->min);
  const IVec2 size = glm::max(IVec2(glm::round(clip->max)) - corner, 0);
  glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

void Pipeline::Resize(IVec2 size) {
  if (!target || target->Size() != size) target.emplace(size);
}

void Pipeline::WarmUp(const Material& material) {
  if (!material.GetShader()) return;
  target->BindForScene();
  painter.BeginPass(View::Flat({{-0.5f, -0.5f}, {0.5f, 0.5f}}), {1, 1});
  painter.Use(material);
  painter.Paint(*PrimitiveMesh(Primitive::Quad), {0, 6});
}

void Pipeline::DrawScene(const Camera* camera, const DrawList& list) {
  if (!camera) {
    target->BindForScene();
    return FrameTarget::Clear(Colors::Black);
  }
  const View view = ViewOf(*camera, target->Size());
  SceneLights lights(view);
  // Gets the whole list, because things out of view can still cast shadows into it. It must come
  // before PaintInOrder, where lights.For hands out the shadows set here.
  shadowMaps.Update(lights, list, painter);

  std::vector<const DrawItem*> inView;
  for (const DrawItem& item : list.items) {
    if (view.Sees(item.bounds)) inView.push_back(&item);
  }
  const Batches batches(inView, view.eye);

  // The shadow maps bind framebuffers of their own, so the target is bound only after them.
  target->BindForScene();
  FrameTarget::Clear(camera->background);
  painter.BeginPass(view, target->Size());
  PaintInOrder(batches.InOrder(), lights, view.eye);
}

// Keeps the given order, except that batches which the occlusion holds back wait for the next
// batch that is not solid, or for the end. Whatever blends is thus painted over all the solid
// things that came before it.
void Pipeline::PaintInOrder(std::span<const DrawItem> batches, const SceneLights& lights, Vec3 eye) {
  const auto paint = [&](const DrawItem& batch) {
    painter.Use(*batch.material);
    painter.UseLights(lights.For(batch));
    painter.Paint(batch);
  };
  const auto paintHeldBack = [&] {
    for (const DrawItem* batch : occlusion.Release(painter)) paint(*batch);
  };
  for (const DrawItem& batch : batches) {
    // Only solid things may overtake one another.
    if (!IsSolid(*batch.material)) paintHeldBack();
    if (!occlusion.HoldBack(batch, eye)) paint(batch);
  }
  paintHeldBack();
}

void Pipeline::DrawOverlay(const Overlay& overlay) {
  target->BindForOverlay();
  overlayMesh.Set(ToMesh(overlay));
  // One unit is one pixel, so vertices and clip rectangles share their coordinates.
  painter.BeginPass(View::Flat({{}, target->Size()}), target->Size());
  for (const Overlay::Batch& batch : overlay.batches) {
    if (!batch.material || !batch.material->GetShader()) continue;
    painter.Use(*batch.material);
    // Follows the material's own Use, so that OverlayState replaces the material's draw state.
    painter.Use(*batch.material->GetShader(), OverlayState);
    painter.UseBaseMap(batch.texture);
    ClipTo(batch.clip);
    painter.Paint(overlayMesh, {batch.firstIndex, batch.indexCount});
  }
  // The scissor test also crops clears and blits, so it must not stay on for later passes.
  ClipTo(std::nullopt);
}

void Pipeline::Present(IVec2 windowSize) {
  if (target) target->CopyToWindow(painter, windowSize);
}

Bitmap Pipeline::Read() const { return target ? target->Read() : Bitmap(); }
