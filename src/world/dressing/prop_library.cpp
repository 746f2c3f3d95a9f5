/*
 * Builds props from catalogue entries: Spawn fits the model under an inner node, paints its named
 * parts, measures the tilted result and shifts it so that its base sits on the root's origin.
 * Parent, pose and collider come after that, because the measured bounds match the root's own
 * space only while it is unmoved.
 */
#include "world/dressing/prop_library.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "rock/game_layers.h"
#include "world/dressing/automation.h"
#include "world/dressing/decor.h"

namespace {

void PaintPart(Node& model, std::string_view name, const MaterialPtr& material) {
  if (!material) return;
  for (MeshRenderer* renderer : model.AllBelow<MeshRenderer>()) {
    if (renderer->Owner().Name() == name) renderer->SetMaterial(material);
  }
}

// Runs after the fitting, so that these materials win over the one for the whole model. A name or
// material without a partner in the other list is ignored.
void PaintParts(Node& model, const PropLibrary::Prop& prop) {
  if (!prop.partName.empty()) PaintPart(model, prop.partName, prop.partMaterial);
  for (std::size_t i = 0; i < std::min(prop.partNames.size(), prop.partMaterials.size()); ++i) {
    PaintPart(model, prop.partNames[i], prop.partMaterials[i]);
  }
}

void MakeSolid(Node& root, Vec3 size) {
  // Debris falls through bones, where it would otherwise hang on their box.
  if (root.Name().starts_with("skeleton")) root.SetLayer(GameLayer::Skeleton);
  // Centred half its height up, as the root's origin is at the prop's foot.
  root.Add<BoxCollider>(Vec3(0, size.y / 2, 0), size);
  root.Add<Decor>();
}

}  // namespace

const PropLibrary::Prop* PropLibrary::Get(std::string_view id) const {
  const auto found = std::ranges::find_if(
      props, [&](const Prop& prop) { return prop.id == id && Automation::CanFit(prop.model, prop.axis); });
  return found == props.end() ? nullptr : &*found;
}

PropLibrary::Spawned PropLibrary::Spawn(std::string_view id, Vec3 pos, Quat rot, Node* parent, float scale) const {
  const Prop* prop = Get(id);
  if (!prop) return {};

  // Put together at the world's origin, where its bounds can be read off.
  Node& root = Node::Create(prop->id);
  Node& turned = root.AddChild("Turned");
  turned.SetLocalRotation(Euler(prop->tilt));
  const Automation::Fitted fitted = Automation::Fit(*prop->model, prop->material, turned, prop->size * scale,
                                                    prop->axis, Automation::Base, prop->yaw);
  PaintParts(turned, *prop);
  const Bounds tilted = RenderedBounds(turned).value_or(Bounds{});
  turned.SetLocalPosition(-(tilted.min + tilted.Size() * Automation::Base));

  // Parented before it is posed, so that pos and rot hold in the world whatever the parent's own
  // pose.
  root.SetParent(parent, Node::Keep::LocalPose);
  root.SetPose(pos, rot);
  if (prop->collider) MakeSolid(root, tilted.Size());
  return {&root, fitted.size};
}
