// The land beyond the exit door, on the quad in its doorway. Every ray from the eye is followed out to what it meets,
// so that the near pines slide across the hills as the player walks up, and the sky stays put. Unlit, times the base
// colour, which the door darkens while it is shut.

VARYING vec3 vPosition;
// The quad's middle, and the way out of the doorway.
flat VARYING vec3 vCentre;
flat VARYING vec3 vOut;
flat VARYING vec4 vColor;

#ifdef VERTEX

uniform vec4 _BaseColor;

void main() {
  vPosition = WorldPosition();
  vCentre = aModel[3];
  // The quad faces the tunnel.
  vOut = -WorldNormal();
  vColor = _BaseColor;
  gl_Position = ToClip(vPosition);
}

#else

// Metres. The quad's middle stands this high above the doorway's floor.
const float CentreHeight = 1.0;
const float LakeFrom = 150.0;
const float LakeTo = 480.0;
const float ForestDistance = 520.0;
const float HillDistance = 3500.0;
const float HazeDistance = 1400.0;
// The door opens high on a hillside, which falls away to the level land around the lake.
const float Slope = 0.1;
const float Drop = 12.0;
// Eyes that are used to the dark see the day a little too bright.
const float Glare = 1.15;

const vec3 SkyHigh = vec3(0.3, 0.52, 0.88);
const vec3 SkyLow = vec3(0.74, 0.84, 0.93);
const vec3 Haze = vec3(0.8, 0.86, 0.9);
const vec3 Sun = vec3(1.0, 0.96, 0.84);
const vec3 Grass = vec3(0.42, 0.6, 0.22);
const vec3 DryGrass = vec3(0.66, 0.68, 0.34);
const vec3 Path = vec3(0.74, 0.66, 0.5);
const vec3 Pine = vec3(0.12, 0.24, 0.14);
const vec3 FarPine = vec3(0.3, 0.42, 0.38);
const vec3 Hills = vec3(0.5, 0.6, 0.72);

float Hash(vec2 p) {
  vec3 q = fract(vec3(p.xyx) * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}

float Noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = p - i;
  f *= f * (3.0 - 2.0 * f);
  return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + 1.0), f.x), f.y);
}

float Layers(vec2 p) { return Noise(p) * 0.55 + Noise(p * 2.3 + 7.1) * 0.3 + Noise(p * 5.1 + 3.7) * 0.15; }

// The winding path that leads away from the door, across the ground.
float PathAcross(float z) { return sin(z * 0.045) * 4.0 + sin(z * 0.11 + 1.3) * 1.2; }

// A pine standing `height` tall, seen flat: 1 inside its outline. x is across from its trunk, y up from its foot.
float PineShape(vec2 p, float height) {
  float u = p.y / height;
  float tier = fract(u * 5.0);
  float width = (1.0 - u) * (0.22 + 0.13 * (1.0 - tier)) * height;
  float crown = step(abs(p.x), width) * step(0.12, u) * step(u, 1.0);
  float trunk = step(abs(p.x), height * 0.025) * step(0.0, u) * step(u, 0.2);
  return max(crown, trunk);
}

vec3 SkyColour(vec3 ray, vec3 towardsSun) {
  float up = max(ray.y, 0.0);
  vec3 sky = mix(SkyLow, SkyHigh, pow(up, 0.45));
  // Clouds on a flat ceiling high above.
  vec2 onClouds = ray.xz / max(up, 0.015) * 0.9;
  float cloud = smoothstep(0.45, 0.75, Layers(onClouds * vec2(0.6, 1.3) + 2.0));
  sky = mix(sky, vec3(0.97, 0.97, 0.95), cloud * mix(0.25, 0.85, smoothstep(0.01, 0.15, up)));
  float sun = max(dot(ray, towardsSun), 0.0);
  return sky + Sun * (pow(sun, 12.0) * 0.35 + pow(sun, 300.0) * 0.8);
}

// The hills and the far forest stand on the horizon; what rises above them is sky.
vec3 Horizon(vec3 ray, vec3 towardsSun, inout float hit) {
  float heading = atan(ray.x, ray.z);
  float elevation = ray.y;
  vec3 colour = SkyColour(ray, towardsSun);
  float hill = 0.012 + 0.035 * Layers(vec2(heading * 3.0, 1.7)) + 0.008 * Noise(vec2(heading * 14.0, 5.0));
  if (elevation < hill) {
    float snow = smoothstep(hill - 0.008, hill - 0.002, elevation) * step(0.04, hill);
    colour = mix(mix(Hills, Haze, 0.55), vec3(0.93, 0.95, 0.97), snow * 0.7);
    hit = HillDistance;
  }
  float treeline = 0.004 + 0.006 * Noise(vec2(heading * 9.0, 2.0)) + 0.004 * Noise(vec2(heading * 140.0, 9.0));
  if (elevation < treeline) {
    colour = mix(FarPine, Haze, 0.45);
    hit = ForestDistance;
  }
  return colour;
}

vec3 Ground(vec3 at, float distance, vec3 ray, vec3 towardsSun) {
  vec2 p = at.xz;
  float shore = LakeFrom + 14.0 * Noise(vec2(p.x * 0.03, 1.0));
  float farShore = LakeTo - 30.0 * Noise(vec2(p.x * 0.02, 4.0));
  if (p.y > shore && p.y < farShore) {
    // The water mirrors the sky, stirred by small waves that fade into a sheet with distance.
    vec3 mirrored = SkyColour(reflect(ray, vec3(0.0, 1.0, 0.0)), towardsSun);
    float ripple = Noise(p * vec2(0.35, 1.6)) * exp(-distance / 250.0);
    return mirrored * (0.78 + 0.12 * ripple) + vec3(0.04, 0.07, 0.08);
  }
  // Tufts and blades near the door, which merge into the colour of the meadow further off.
  float near = 1.0 - Saturate(distance / 30.0);
  float clumps = Layers(p * 2.7);
  // Stretched away from the door, so that in perspective they stand up like blades.
  float blades = smoothstep(0.25, 0.75, Noise(p * vec2(70.0, 9.0) + clumps * 2.0));
  float detail = mix(0.5, clumps * 0.55 + blades * 0.45, near);
  float patches = Layers(p * 0.06);
  vec3 colour = mix(Grass, DryGrass, smoothstep(0.35, 0.75, patches)) * (0.55 + 0.9 * detail);
  // Light and shade of the hillside's own hollows, which the sun finds from one side.
  colour *= 0.85 + 0.3 * Layers(p * 0.2 + 3.0);
  float fromPath = abs(p.x - PathAcross(p.y)) + (Noise(p * 2.5) - 0.5) * 0.35 * near;
  float pathWidth = 0.9 + 0.25 * Noise(p * 0.4);
  float onPath = (1.0 - smoothstep(pathWidth - 0.1, pathWidth + 0.1 + distance * 0.004, fromPath)) * step(p.y, shore - 4.0);
  float pebbles = smoothstep(0.72, 0.8, Noise(p * 13.0)) * near;
  float ruts = 0.9 + 0.15 * Noise(p * vec2(1.5, 0.4)) + 0.1 * Noise(p * 6.0) * near;
  colour = mix(colour, Path * ruts * (1.0 - 0.35 * pebbles), onPath);
  return colour;
}

void main() {
  vec3 out_ = normalize(vOut);
  vec3 across = normalize(cross(vec3(0.0, 1.0, 0.0), out_));
  vec3 worldRay = normalize(vPosition - uCameraPosition);
  // In the doorway's frame: x across, y up, z out of the door; the origin on the doorway's floor.
  vec3 ray = vec3(dot(worldRay, across), worldRay.y, dot(worldRay, out_));
  vec3 offset = uCameraPosition - vCentre;
  vec3 eye = vec3(dot(offset, across), offset.y + CentreHeight, dot(offset, out_));
  vec3 towardsSun = normalize(vec3(0.28, 0.42, 1.0));

  float hit = 1e6;
  vec3 colour = Horizon(ray, towardsSun, hit);
  float t = 1e6;
  float falling = ray.y + Slope * ray.z;
  if (falling < 0.0) {
    float onSlope = (eye.y + Slope * eye.z) / -falling;
    if (eye.z + ray.z * onSlope < Drop / Slope) t = onSlope;
  }
  if (t > 1e5 && ray.y < 0.0) t = (eye.y + Drop) / -ray.y;
  if (t < hit) {
    colour = Ground(eye + ray * t, t, ray, towardsSun);
    hit = t;
  }
  // A few pines near the door, nearest first; each is a flat cut-out turned to face the doorway.
  const vec4 Pines[5] = vec4[](vec4(-6.5, 13.0, 9.0, 0.0), vec4(8.5, 21.0, 12.0, 0.3), vec4(-15.0, 34.0, 14.0, 0.6),
                               vec4(19.0, 46.0, 15.0, 0.2), vec4(-2.0, 160.0, 16.0, 0.5));
  for (int i = 4; i >= 0; --i) {
    vec4 pine = Pines[i];
    float toPine = (pine.y - eye.z) / max(ray.z, 1e-3);
    vec3 at = eye + ray * toPine;
    // Each stands on the hillside where it grows.
    float foot = -Slope * min(pine.y, Drop / Slope);
    if (toPine > 0.0 && toPine < hit && PineShape(vec2(at.x - pine.x, at.y - foot), pine.z) > 0.5) {
      float side = Saturate(0.5 + (at.x - pine.x) / pine.z * 1.5);
      float needles = Noise(vec2(at.x, at.y) * 3.0 + pine.w * 10.0);
      colour = Pine * (0.7 + 0.5 * side + 0.3 * needles);
      hit = toPine;
    }
  }
  // The sky has its haze already.
  if (hit < 1e5) colour = mix(colour, Haze, 1.0 - exp(-hit / HazeDistance));
  fragColor = vec4(SrgbToLinear(colour) * (vColor.rgb * Glare), 1.0);
}

#endif
