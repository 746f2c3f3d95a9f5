/*
 * Hangs a fitting under the ceiling, straight above or below where its node stood, then moves the
 * node just beneath it and points its light down. At the default height of 3, the fitting hangs at
 * 2.87 and the light at 2.84.
 */
#include "world/dressing/ceiling_fixture.h"

#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "world/dressing/prop_library.h"

namespace {

/// How far the fitting hangs below the ceiling, and the light below the fitting.
constexpr float Depth = 0.13f;
constexpr float LightDrop = 0.03f;

}  // namespace

void CeilingFixture::OnStart() {
  Vec3 underside = Owner().Position();
  underside.y = ceiling - Depth;
  Node* fitting = PropLibrary::I ? PropLibrary::I->Spawn("fluorescent", underside, Quat(), nullptr).root : nullptr;
  if (fitting) SetCastsShadows(*fitting, false);
  Owner().SetPose(underside - Axis::Up * LightDrop, AngleAxis(90, Axis::Right));

  auto* light = Owner().Get<Light>();
  if (!light) return;
  light->kind = Light::Kind::Spot;
  light->spotAngle = 165;
  light->innerSpotAngle = 110;
  // Scales the brightness that the light came with, so running this twice would brighten it twice.
  light->intensity *= 2.3f;
  light->color = {0.94f, 0.97f, 1};
  light->shadowNearPlane = 0.1f;
}
