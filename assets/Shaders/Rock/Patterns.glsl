// Noise, grains and courses on a plane.

const uvec2 HashSteps = uvec2(0x9E3779B1u, 0x85EBCA77u);

uint LatticeSeed(vec2 point) {
  uvec2 steps = uvec2(ivec2(point)) * HashSteps;
  return steps.x + steps.y;
}

uint Scramble(uint seed) { return (seed ^ (seed >> 15)) * 0x2C1B3C6Du; }
float Random(uint seed) { return float(int(Scramble(seed) >> 8)) / 16777216.0; }

vec3 Random3(uint seed) {
  uint bits = Scramble(seed);
  bits ^= bits >> 17;
  return vec3(ivec3(uvec3(bits >> 24, bits >> 16, bits >> 8) & 255u)) / 255.0;
}

// A height of -0.5 to 0.5 in x, and its slope in y and z.
vec3 Noise(vec2 p) {
  vec2 corner = floor(p);
  vec2 f = p - corner;
  uint seed = LatticeSeed(corner);
  float a = Random(seed);
  float b = Random(seed + HashSteps.x) - a;
  float c = Random(seed + HashSteps.y) - a;
  float d = Random(seed + HashSteps.x + HashSteps.y) - a - b - c;
  vec2 w = f * f * (3.0 - 2.0 * f);
  return vec3(a - 0.5 + b * w.x + (c + d * w.x) * w.y, 6.0 * f * (1.0 - f) * (vec2(b, c) + d * w.yx));
}

// The same on a turned lattice, so that octaves do not line up.
vec3 TurnedNoise(vec2 p, vec2 turn) {
  mat2 lattice = mat2(turn.x, -turn.y, turn.y, turn.x);
  vec3 noise = Noise(lattice * p);
  return vec3(noise.x, noise.yz * lattice);
}

// One of a mosaic of irregular grains, about a unit across.
struct Grain {
  vec2 fromCentre;
  // The distance to the next grain.
  float toEdge;
  vec3 random;
};

// The rows are staggered, so that four candidates are enough and the grains come out six-sided.
Grain GrainAt(vec2 p) {
  Grain grain = Grain(vec2(0.0), 0.0, vec3(0.0));
  float nearest = 9.0;
  float second = 9.0;
  vec2 fromSecond = vec2(3.0);
  for (int i = 0; i < 4; ++i) {
    float row = floor(p.y) + float(i >> 1);
    float x = p.x - fract(row * 0.5);
    float column = floor(x) + float(i & 1);
    vec3 random = Random3(LatticeSeed(vec2(column, row)));
    vec2 offset = vec2(x - column, p.y - row) - (random.xy - 0.5) * 0.62;
    float distance2 = dot(offset, offset);
    bool closer = distance2 < nearest;
    fromSecond = closer ? grain.fromCentre : distance2 < second ? offset : fromSecond;
    grain.fromCentre = closer ? offset : grain.fromCentre;
    grain.random = closer ? random : grain.random;
    second = min(second, max(nearest, distance2));
    nearest = min(nearest, distance2);
  }
  vec2 between = fromSecond - grain.fromCentre;
  grain.toEdge = (second - nearest) * 0.5 * inversesqrt(dot(between, between));
  return grain;
}

// One block of a wall laid in rows.
struct Block {
  vec2 fromCentre;
  vec2 toEdges;
  vec3 random;
};

// Blocks that are taller than wide stand in columns instead.
Block BlockAt(vec2 p, vec2 size, float stagger) {
  vec2 place = p / size;
  place += floor(place.yx) * (size.y > size.x ? vec2(0.0, stagger) : vec2(stagger, 0.0));
  vec2 fromCentre = (fract(place) - 0.5) * size;
  return Block(fromCentre, size * 0.5 - abs(fromCentre), Random3(LatticeSeed(floor(place))));
}

// How much of a pixel a line covers that reaches `halfWidth` from a place `away` from it.
float LineCover(float away, float halfWidth, float pixel) {
  return Saturate((halfWidth - away) / pixel + 0.5) * Saturate(2.0 * halfWidth / pixel);
}

// Fades detail of a size out before it would shimmer.
float Resolved(float size, float pixel) { return Saturate(size / pixel * 0.6 - 0.5); }
