#include "world/dressing/automation.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "player/interactor.h"
#include "player/treasure/placer.h"

namespace {

constexpr float MinExtent = 0.0001f;

bool HasMesh(const ModelPart& part) { return part.mesh || std::ranges::any_of(part.children, HasMesh); }

Bounds Measure(Node& node) { return RenderedBounds(node).value_or(Bounds{}); }

}  // namespace

bool Automation::CanFit(const ModelPtr& model, int axis) {
  return model && HasMesh(model->root) && axis >= 0 && axis <= 2;
}

Automation::Fitted Automation::Fit(const Model& model, const MaterialPtr& material, Node& parent, float target,
                                   int axis, Vec3 anchor, float yaw) {
  // The wrapper stays at the world's origin while the copy is measured, so that world bounds are its own.
  Node& wrapper = Node::Create("Fit_" + model.root.name);
  Node& copy = model.Instantiate(&wrapper);
  copy.SetLocalPose(Vec3(0), AngleAxis(yaw, Axis::Up) * copy.LocalRotation());
  if (material) SetMaterialBelow(copy, material);
  SetCastsShadows(copy, true);

  const float extent = Measure(copy).Size()[axis];
  copy.SetLocalScale(copy.LocalScale() * (target / std::max(extent, MinExtent)));
  const Bounds fitted = Measure(copy);
  copy.SetLocalPosition(-(fitted.min + fitted.Size() * glm::clamp(anchor, 0.0f, 1.0f)));
  wrapper.SetParent(&parent, Node::Keep::LocalPose);

  // A pocket is sized by rounding up, where an error in the last bit would add a column.
  Vec3 size = fitted.Size();
  if (extent >= MinExtent) size[axis] = target;
  return {&wrapper, size};
}

void Automation::OnCreate() {
  I = this;
  if (!Owner().Get<Placer>()) Owner().Add<Placer>();
  const Camera* camera = Camera::Main();
  if (camera && !camera->Owner().Get<Interactor>()) camera->Owner().Add<Interactor>();
}
