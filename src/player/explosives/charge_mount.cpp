/*
 * Gives both charges their place on the rock and their visible parts. A stuck charge looks into
 * the surface, and its probe and blast centre are found by stepping back from its position along
 * the normal that the caller passes in.
 */
#include "player/explosives/charge_mount.h"

#include "game/services/port_shaders.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/render/primitives.h"
#include "platform/scene/node.h"
#include "platform/scene/resources.h"
#include "rock/walls/voxel_wall.h"

namespace ChargeMount {

void Stick(Node& charge, SurfaceSpot spot, float standOff) {
  // On a floor or ceiling the normal runs along Up, which could not settle the roll, so Forward
  // stands in.
  const bool level = std::abs(spot.normal.y) > 0.9f;
  charge.SetPose(spot.point + spot.normal * standOff, LookRotation(-spot.normal, level ? Axis::Forward : Axis::Up));
}

bool Supported(const Node& charge, Vec3 normal) { return VoxelWall::SolidAt(charge.Position() - normal * 0.075f); }

Vec3 BlastCentre(const Node& charge, Vec3 normal) { return charge.Position() - normal * 0.1f; }

Node& AddModel(Node& root, std::string_view path, std::string name) {
  Node& copy = Resources::Load<Model>(path)->Instantiate(&root);
  copy.SetName(std::move(name));
  // Without a material at the path, the model keeps its own.
  if (const MaterialPtr material = Resources::Load<Material>(path)) SetMaterialBelow(copy, material);
  return copy;
}

Node& AddLamp(Node& parent, std::string name, Color color) {
  const MaterialPtr material = Material::On(PortShaders::Unlit(), {.queue = Queue});
  material->Set("_BaseColor", color);
  MeshRenderer& lamp = CreatePrimitive(Primitive::Sphere, std::move(name), &parent, material);
  lamp.castsShadows = false;
  return lamp.Owner();
}

}  // namespace ChargeMount
