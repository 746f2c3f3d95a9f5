/*
 * Gathers the running lights once for a view, then picks a few of them for each draw. Ambient and
 * directional light go to every draw alike, while point and spot lights are sorted by how near
 * their light comes to the eye. Shadows have to be set before For is called, as it copies those
 * known by then.
 */
#include "platform/render/internal/scene_lights.h"

#include <algorithm>

#include "platform/render/light.h"
#include "platform/scene/node.h"

namespace {

/// In metres between the eye and the end of a light's range.
constexpr float FarthestShadows = 8;

Vec3 Radiance(const Light& light) { return Vec3(light.color.Linear()) * light.intensity; }

DrawLights::Lamp ToLamp(const Light& light) {
  // Storing 1 / range² spares Touches a square root: with a range of 10, a point 5 away gives 25 *
  // 0.01 = 0.25, which is below 1 and so in reach.
  DrawLights::Lamp lamp{.place{light.Owner().Position(), 1 / (light.range * light.range)}, .color{Radiance(light), 1}};
  if (light.kind == Light::Kind::Spot) {
    const float outer = std::cos(light.spotAngle * 0.5f * DegToRad);
    const float inner = std::cos(light.innerSpotAngle * 0.5f * DegToRad);
    // Scaled by this, the cosine of the angle from the axis, plus color.w, runs from 0 at the
    // outer cone to 1 at the inner. For 30 and 22 degrees the steepness is about 64. The floor
    // avoids dividing by zero when both angles are equal.
    const float steepness = 1 / std::max(inner - outer, 0.001f);
    lamp.color.w = -outer * steepness;
    lamp.cone = Vec4(light.Owner().Forward() * steepness, 0);
  }
  return lamp;
}

bool Touches(const DrawLights::Lamp& lamp, const Bounds& bounds) {
  const Vec3 position(lamp.place);
  return DistanceSquared(bounds.ClosestPoint(position), position) * lamp.place.w < 1;
}

}  // namespace

SceneLights::SceneLights(const View& view) {
  everywhere.ambient = Ambient::Get().Linear();
  for (Light* light : Light::AllRunning()) {
    if (light->intensity <= 0) continue;
    const Vec3 position = light->Owner().Position();
    if (light->kind == Light::Kind::Directional) {
      // Of several directional lights, the one enabled last wins.
      everywhere.sunColor = Radiance(*light);
      everywhere.towardsSun = -light->Owner().Forward();
    } else if (light->range > 0 && view.Sees(position, light->range)) {
      sources.push_back({light, Distance(position, view.eye) - light->range, ToLamp(*light)});
    }
  }
  std::ranges::stable_sort(sources, {}, &Source::gap);
}

std::vector<Light*> SceneLights::WantingShadows() const {
  std::vector<Light*> lights;
  for (const Source& source : sources) {
    if (lights.size() == DrawLights::MostShadows || source.gap > FarthestShadows) break;
    if (source.light->castsShadows && source.light->range > source.light->shadowNearPlane) {
      lights.push_back(source.light);
    }
  }
  return lights;
}

// The light must be one of the sources, as those from WantingShadows are.
void SceneLights::SetShadow(const Light& light, Vec4 shadow) {
  std::ranges::find(sources, &light, &Source::light)->shadow = shadow;
}

DrawLights SceneLights::For(const DrawItem& item) const {
  DrawLights lights = everywhere;
  int count = 0;
  for (const Source& source : sources) {
    if (!Touches(source.lamp, item.bounds)) continue;
    lights.lamps[count] = source.lamp;
    if (source.shadow && item.receivesShadows) {
      // Keeps shadow i beside lamp i. If the third lamp is the first with a shadow, it trades
      // places with lamp 0.
      std::swap(lights.lamps[count], lights.lamps[lights.shadowCount]);
      lights.shadows[lights.shadowCount++] = *source.shadow;
    }
    if (++count == DrawLights::MostLamps) break;
  }
  return lights;
}
