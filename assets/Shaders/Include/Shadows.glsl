// Each shadowed light has six layers of the map, one for each way along the axes. The layout is ShadowMaps'.

uniform highp sampler2DArrayShadow uShadowMap;
// For the first lights of the draw: first layer, strength, and the two terms that turn 1 / depth into map depth.
uniform vec4 uShadows[2];
uniform int uShadowCount;

// A shader may take fewer taps than the quality allows, by defining this before it includes the file.
#ifndef SURFACE_SHADOW_TAPS
#define SURFACE_SHADOW_TAPS SHADOW_TAPS
#endif

const float ShadowTexel = 1.0 / SHADOW_SIZE;
// How far off a surface its shadow is looked up, for each metre from the light. It must outreach the filter.
const float ShadowLift = float(SURFACE_SHADOW_TAPS + 1) * 1.4 * ShadowTexel;

float SampleShadow(vec2 uv, float layer, float depth) {
  const float Reach = float(SURFACE_SHADOW_TAPS - 1) * 0.5;
  float sum = 0.0;
  for (int y = 0; y < SURFACE_SHADOW_TAPS; ++y) {
    for (int x = 0; x < SURFACE_SHADOW_TAPS; ++x) {
      sum += texture(uShadowMap, vec4(uv + (vec2(x, y) - Reach) * ShadowTexel, layer, depth));
    }
  }
  return sum / float(SURFACE_SHADOW_TAPS * SURFACE_SHADOW_TAPS);
}

// The share of a light that reaches a point. `ray` runs from the light to the point.
float Unshadowed(vec3 ray, vec3 normal, vec4 shadow) {
  // Looking up a little off the surface, by more where texels are larger, keeps it from shadowing itself.
  vec3 reach = abs(ray);
  ray += normal * (max(reach.x, max(reach.y, reach.z)) * ShadowLift);

  reach = abs(ray);
  bool alongX = reach.x >= reach.y && reach.x >= reach.z;
  bool alongY = reach.y >= reach.z;
  vec3 inFace = alongX ? ray.yzx : alongY ? ray.zxy : ray;
  float layer = shadow.x + (alongX ? 0.0 : alongY ? 2.0 : 4.0) + step(inFace.z, 0.0);
  float nearness = 1.0 / abs(inFace.z);
  vec2 uv = inFace.xy * (nearness * 0.5 * SHADOW_ZOOM) + 0.5;
  return mix(1.0, SampleShadow(uv, layer, shadow.z + shadow.w * nearness), shadow.y);
}
