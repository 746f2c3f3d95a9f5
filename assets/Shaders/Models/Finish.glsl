// Worn paint, metal, cloth and skin. The vertices say what the surface is made of: aUv0 is (smoothness, metallic) and
// aUv1 is (chips, grime, glow, grain). The wear is noise in the mesh's own space, so models need no unwrapping.

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec3 vLocal;
VARYING vec3 vColor;
VARYING vec2 vSheen;
VARYING vec4 vWear;

#ifdef VERTEX

uniform vec4 _BaseColor;

void main() {
  vPosition = WorldPosition();
  vNormal = WorldNormal();
  // Turned, so that the noise's lattice does not line up with the faces of boxes.
  vLocal = mat3(0.8, 0.36, -0.48, -0.6, 0.48, -0.64, 0.0, 0.8, 0.6) * aPosition.xyz;
  vColor = (_BaseColor * SrgbToLinear(aColor)).rgb;
  vSheen = aUv0;
  vWear = aUv1;
  gl_Position = ToClip(vPosition);
}

#else

#include "Include/Lighting.glsl"

uniform vec4 _EmissionColor;

const vec3 BareMetal = vec3(0.36, 0.35, 0.34);
const vec3 Dirt = vec3(0.42, 0.35, 0.27);

vec4 Scramble(vec4 n) {
  n = fract(n * 0.1031);
  n *= n + 33.33;
  return fract(n * (n + n));
}

float Mottle(vec3 p) {
  vec3 cell = floor(p);
  vec3 t = smoothstep(0.0, 1.0, p - cell);
  vec4 corners = dot(cell, vec3(1.0, 57.0, 113.0)) + vec4(0.0, 57.0, 113.0, 170.0);
  vec4 x = mix(Scramble(corners), Scramble(corners + 1.0), t.x);
  vec2 y = mix(x.xz, x.yw, t.y);
  return mix(y.x, y.y, t.z);
}

void main() {
  // Specks smaller than a pixel would glitter.
  float pixel = length(fwidth(vLocal));
  float broad = Mottle(vLocal * 19.0);
  float fine = mix(Mottle(vLocal * 110.0), 0.5, Saturate(pixel * 70.0 - 0.4));
  float speck = mix(Mottle(vLocal * 620.0), 0.5, Saturate(pixel * 400.0 - 0.4));

  float chip = smoothstep(0.0, 0.05, vWear.x + broad * 0.45 + fine * 0.4 + speck * 0.15 - 0.98) * Saturate(vWear.x * 20.0);
  float dirt = Saturate(vWear.y * smoothstep(0.25, 0.85, 1.0 - broad * 0.62 - fine * 0.26 - speck * 0.12) * 1.3);
  vec3 albedo = mix(vColor, BareMetal, chip) * mix(vec3(1.0), Dirt, dirt) * (1.0 + vWear.w * (speck - 0.5) * 0.6);

  Surface surface = MatteSurface(vPosition, normalize(vNormal), albedo);
  surface.smoothness = mix(vSheen.x, 0.55, chip) * (1.0 - 0.5 * dirt);
  surface.metallic = mix(vSheen.y, 0.7, chip) * (1.0 - 0.4 * dirt);
  // Ambient light alone is flat. Favouring what faces up and towards the eye keeps the form in an unlit tunnel.
  float facing = Saturate(dot(surface.normal, normalize(uCameraPosition - vPosition)));
  surface.occlusion = 0.55 + 0.35 * surface.normal.y + 0.85 * facing;
  // What glows is hottest where one looks straight into it.
  float core = facing * facing;
  // Metal that glows gleams instead, as if it stood in a bright room.
  float gleam = Surroundings(reflect(normalize(vPosition - uCameraPosition), surface.normal), vSheen.x);
  vec3 glow = mix(vColor * (0.55 + 0.9 * core) + 0.12 * core * core, vColor * gleam, vSheen.y);
  surface.emission = _EmissionColor.rgb + glow * vWear.z;
  fragColor = vec4(Shade(surface), 1.0);
}

#endif
