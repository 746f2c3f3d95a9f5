// For the fragment stage: turns a Look into a lit surface.

// Rock fills most of the screen, and its grain hides how soft a shadow's edge is: it takes one tap fewer.
#define SURFACE_SHADOW_TAPS max(SHADOW_TAPS - 1, 1)
#include "Include/Lighting.glsl"
#include "Rock/Patterns.glsl"

// Half the prison cell in x and z, how bright rock is beyond it, and the width of the change. Zero on the title screen.
uniform vec4 _GloomRoom;

// Stone is always near more stone, which throws light back at it.
const float Bounce = 1.25;

struct Stone {
  vec3 color;
  // The share of light that is not lost in its hollows.
  float tone;
  vec2 slope;
  float smoothness;
  float metallic;
  // The middle and the fine octave, for whatever else should not run straight.
  vec3 lumps;
  vec3 grit;
};

float PixelSize(vec2 p) {
  vec2 across = dFdx(p);
  vec2 up = dFdy(p);
  // Less than the longer side, or floors and tunnel walls would blur a few steps ahead.
  vec2 sides = vec2(length(across), length(up));
  return 0.55 * max(sides.x, sides.y) + 0.45 * min(sides.x, sides.y) + 1e-6;
}

void AddGrains(inout Stone stone, Look look, vec2 p, float pixel) {
  Grain grain = GrainAt(p * look.grain.xy + stone.grit.yz * (look.grain.x * 0.0017) + stone.lumps.yz * 0.12);
  float grainPixel = pixel * look.grain.y;
  float clear = Resolved(1.0, grainPixel);
  vec3 random = fract(grain.random.xyz * 17.0 + grain.random.zxy);

  float radius = look.grain.z * (0.4 + 0.9 * random.x * random.x);
  // Large flecks meet their grain's edge, which makes them angular.
  float solid = Saturate(min(radius - length(grain.fromCentre), grain.toEdge * 1.5) / grainPixel + 0.5);
  // A second disc, a little aside, bites a shell's crescent out of the first.
  vec2 fromBite = grain.fromCentre + (grain.random.xy - 0.5) * radius;
  float bite = Saturate((radius * 0.9 - length(fromBite)) / grainPixel + 0.5);
  float fleck = step(grain.random.z, look.fleck.a) * solid * (1.0 - bite * look.grain.w);
  fleck = mix(look.fleck.a * look.grain.z * look.grain.z * 2.0, fleck, clear);

  stone.color = mix(stone.color, look.fleck.rgb, fleck * (0.25 + 0.75 * random.y));
  // Small flecks are pits, large ones stand proud.
  stone.slope += grain.fromCentre * (fleck * clear * sign(0.7 - random.x) * 0.7 / (radius + 1e-3));
  stone.tone *= 1.0 + (random.z - 0.5) * look.relief.w * clear;
  // Tilted grains stand out from one another, and dirt lies in the steps between them.
  float gap = Saturate(1.0 - grain.toEdge / (0.05 + grainPixel));
  stone.tone *= 1.0 - gap * look.relief.y * 0.7 * clear;
  stone.slope += (random.xy - 0.5 + grain.fromCentre * 0.6) * (look.relief.y * clear);
}

void AddRivets(inout Stone stone, Look look, Block block, float pixel) {
  float radius = abs(look.finish.y);
  // Rivets run round the block's rim; holes lie across its middle.
  vec2 along = (fract((block.fromCentre + look.course.xy * 0.5) / look.finish.z) - 0.5) * look.finish.z;
  float onRim = step(min(block.toEdges.x, block.toEdges.y), look.finish.z);
  float reach = length(along);
  float cover = LineCover(reach, radius, pixel) * onRim;
  float halo = Saturate(1.7 - reach / (radius + 1e-5)) * onRim * (1.0 - cover);
  stone.slope -= along * (cover * sign(look.finish.y) * 1.2 / (radius + 1e-5));
  stone.tone *= (1.0 - 0.5 * halo) * (1.0 + cover * (look.finish.y < 0.0 ? -0.7 : 0.25));
}

void AddCourses(inout Stone stone, Look look, vec2 p, float blotch, float pixel) {
  Block block = BlockAt(p + look.course.w * (blotch + stone.lumps.x * 0.12), look.course.xy, look.course.z);
  float toEdge = min(block.toEdges.x, block.toEdges.y) + (stone.grit.x + stone.lumps.x) * look.joint.a * look.relief.x;
  float joint = LineCover(toEdge, look.joint.a, pixel);
  float shoulder = Saturate(2.4 - toEdge / (look.joint.a + 1e-6)) * (1.0 - joint) * Resolved(look.joint.a * 3.0, pixel);
  vec2 outwards = sign(block.fromCentre) * step(block.toEdges, block.toEdges.yx);
  float varied = look.relief.z * Resolved(look.course.y, pixel) * (1.0 - joint);

  stone.color = mix(stone.color, look.joint.rgb, joint);
  stone.color.gb *= 1.0 + (block.random.y - 0.5) * varied * (look.base.r - look.base.b) * 0.5;
  stone.tone *= (1.0 + (block.random.x - 0.5) * varied) * (1.0 - 0.18 * shoulder);
  stone.slope -= outwards * (shoulder * 0.45);
  // A column's two faces meet in a ridge.
  float ridge = block.fromCentre.x + (block.random.z - 0.5) * look.course.x * 0.6;
  stone.slope.x -= look.course.y > look.course.x ? clamp(ridge / pixel, -1.0, 1.0) * 0.6 : 0.0;
  AddRivets(stone, look, block, pixel);
}

// `shift` moves the small detail but not the courses, which run on from one cell to the next.
Stone StoneAt(Look look, vec2 p, vec2 shift, float pixel) {
  vec3 lumps = TurnedNoise((p + shift) * 19.0, vec2(0.92, -0.39)) * Resolved(1.0 / 19.0, pixel);
  vec3 grit = TurnedNoise((p + shift) * 115.0, vec2(0.53, 0.85)) * Resolved(1.0 / 115.0, pixel);
  // A coarser octave decides where blotches gather, or they would stand on the noise's lattice like a print.
  float gathering = TurnedNoise(p * (look.blotch.a * 0.37) + 5.3, vec2(0.34, 0.94)).x;
  float blotch = TurnedNoise(p * look.blotch.a + lumps.yz * 0.035, vec2(0.8, 0.6)).x * (0.8 + gathering) + gathering * 0.45;

  float stain = Saturate(0.42 + blotch * 1.15 + lumps.x * 0.32 + grit.x * 0.2);
  Stone stone = Stone(mix(look.base.rgb, look.blotch.rgb, stain), 1.0 + grit.x * look.relief.x * 0.42,
                      (lumps.yz * 0.42 + grit.yz * 0.34) * look.relief.x, look.base.a * (1.1 - 0.25 * stain),
                      look.finish.x, lumps, grit);
  AddGrains(stone, look, p + shift, pixel);
  AddCourses(stone, look, p, blotch, pixel);
  return stone;
}

// Rounds and chips the rim of a square face, on which `onFace` runs from 0 to 1. `sides` scales the rim's width at 0
// and at 1 across, then at 0 and at 1 up, so that broken blocks need not all be chipped alike.
void AddRim(inout Stone stone, vec2 onFace, vec4 sides, float width, float strength, float edgeTone) {
  vec2 fromCentre = onFace - 0.5;
  vec2 side = mix(sides.xz, sides.yw, step(0.0, fromCentre));
  vec2 worn = width * side * (1.0 + stone.lumps.x * 1.3 + stone.grit.x * 0.5);
  vec2 rim = clamp((abs(fromCentre) - 0.5) / worn + 1.0, 0.0, 1.0);
  rim *= rim * strength;
  stone.slope -= sign(fromCentre) * rim * 0.9;
  stone.tone *= mix(1.0, edgeTone, max(rim.x, rim.y));
}

float Gloom(vec3 position) {
  vec2 outside = abs(position.xz) - _GloomRoom.xy;
  return _GloomRoom.w > 0.0 ? mix(1.0, _GloomRoom.z, Saturate(max(outside.x, outside.y) / _GloomRoom.w)) : 1.0;
}

// The frame's columns are the directions of the stone's two axes, and its normal.
vec4 ShadeStone(Stone stone, vec3 position, mat3 frame, float occlusion) {
  float gloom = Gloom(position);
  vec3 albedo = SrgbToLinear(stone.color) * (stone.tone * gloom * mix(occlusion, 1.0, 0.35));
  vec3 normal = normalize(frame * vec3(-stone.slope, 1.0));
  // Even light would flatten the relief, so it comes a little more from above.
  float sky = 1.0 + dot(normal, vec3(0.2, 0.62, 0.14)) - dot(frame[2], vec3(0.1, 0.38, 0.14));
  // The gloom spares the ambient light, so that rock out of a lamp's reach is dim but never black.
  float ambient = occlusion * sky * Bounce / gloom;
  Surface surface = Surface(position, normal, frame[2], albedo, stone.smoothness, stone.metallic, ambient, vec3(0.0));
  return vec4(Shade(surface), 1.0);
}
