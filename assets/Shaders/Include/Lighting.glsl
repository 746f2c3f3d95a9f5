// For the fragment stage: fill in a Surface and call Shade.

#include "Include/Shadows.glsl"

struct Surface {
  vec3 position;
  // Of unit length. `normal` may be bumped; shadows use `flatNormal`, the geometry's own.
  vec3 normal;
  vec3 flatNormal;
  vec3 albedo;
  float smoothness;
  float metallic;
  // The share of the ambient light that arrives.
  float occlusion;
  vec3 emission;
};

Surface MatteSurface(vec3 position, vec3 normal, vec3 albedo) {
  return Surface(position, normal, normal, albedo, 0.0, 0.0, 1.0, vec3(0.0));
}

uniform vec3 uAmbient;
uniform vec3 uSunColor;
uniform vec3 uTowardsSun;
// Three vectors for each of four lights: position and 1 / range squared; colour and cone offset; scaled cone axis.
uniform vec4 uLights[12];

struct Gathered {
  vec3 diffuse;
  vec3 specular;
};

void AddLight(inout Gathered sum, Surface s, vec3 view, vec4 place, vec4 color, vec4 cone, float unshadowed) {
  vec3 toLight = place.xyz - s.position;
  float distance2 = max(dot(toLight, toLight), 1e-4);
  float nearness = inversesqrt(distance2);
  vec3 l = toLight * nearness;

  float reach = distance2 * place.w;
  float window = Saturate(1.0 - reach * reach) * Saturate(color.w - dot(l, cone.xyz)) * nearness;
  vec3 light = color.rgb * (window * window * Saturate(dot(s.normal, l)) * unshadowed);

  // GGX, with the visibility and Fresnel terms folded into one as Kelemen and Szirmay-Kalos did.
  float roughness = max((1.0 - s.smoothness) * (1.0 - s.smoothness), 0.02);
  float roughness2 = roughness * roughness;
  vec3 h = l + view;
  float h2 = max(dot(h, h), 1e-4);
  float nh = max(dot(s.normal, h), 0.0);
  float d = nh * nh / h2 * (roughness2 - 1.0) + 1.00001;
  sum.diffuse += light;
  sum.specular += light * (roughness2 / (d * d * max(0.1, h2 * 0.25) * (roughness * 4.0 + 2.0)));
}

// How much of the room's light a mirror sees in a direction. There is no real reflection: a bright ceiling, a dark
// floor and a few bands between are enough for metal to read as metal.
float Surroundings(vec3 direction, float smoothness) {
  float bands = abs(fract(direction.y * 1.3 + direction.x * direction.z * 0.9) * 2.0 - 1.0);
  return (1.0 + 0.65 * direction.y) * mix(1.0, 0.3 + 2.0 * bands * bands, smoothness);
}

// Bends light above the knee towards white instead of clipping it, and keeps most of its hue.
vec3 RollOff(vec3 color) {
  const float Knee = 0.55;
  float peak = max(max(color.r, color.g), max(color.b, 1e-4));
  float excess = max(peak - Knee, 0.0);
  float bent = peak - excess * excess / (excess + 1.0 - Knee);
  return mix(color * (bent / peak), vec3(bent), excess / (excess + 12.0));
}

vec3 Shade(Surface s) {
  // Software renderers run both sides of a branch, but do leave a loop early.
  vec2 unshadowed = vec2(1.0);
  int i = 0;
  do {
    bool first = i == 0;
    vec3 ray = s.position - (first ? uLights[0].xyz : uLights[3].xyz);
    float share = Unshadowed(ray, s.flatNormal, first ? uShadows[0] : uShadows[1]);
    unshadowed = first ? vec2(share, 1.0) : vec2(unshadowed.x, share);
  } while (++i < uShadowCount);

  vec3 view = normalize(uCameraPosition - s.position);
  Gathered sum = Gathered(uSunColor * Saturate(dot(s.normal, uTowardsSun)), vec3(0.0));
  // The lamps in use come first, and an unused one has no range. Most draws have one or two.
  int lamp = 0;
  do {
    int at = lamp * 3;
    float share = lamp == 0 ? unshadowed.x : lamp == 1 ? unshadowed.y : 1.0;
    AddLight(sum, s, view, uLights[at], uLights[at + 1], uLights[at + 2], share);
  } while (++lamp < 4 && uLights[min(lamp, 3) * 3].w > 0.0);

  vec3 ambient = uAmbient * s.occlusion;
  vec3 mirrored = (ambient + sum.diffuse * 0.35) * Surroundings(reflect(-view, s.normal), s.smoothness);
  vec3 diffuse = s.albedo * (1.0 - s.metallic) * (ambient + sum.diffuse);
  vec3 specular = mix(vec3(0.04), s.albedo, s.metallic) * (sum.specular + mirrored * max(s.metallic, s.smoothness));
  return RollOff(diffuse + specular + s.emission);
}
