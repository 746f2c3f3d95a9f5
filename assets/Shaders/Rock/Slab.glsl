// A floor or a ceiling: poured concrete in the prison cell, and raw ground beyond it. The file that includes this one
// defines the Looks `Poured` and `Raw`. It goes by world position, so that slabs of any size join without a seam.

VARYING vec3 vPosition;
flat VARYING vec3 vNormal;

#ifdef VERTEX

void main() {
  vPosition = WorldPosition();
  vNormal = WorldNormal();
  gl_Position = ToClip(vPosition);
}

#else

#include "Rock/Stone.glsl"

const float CellHalf = 3.0;

void main() {
  vec2 p = vPosition.xz;
  vec2 toWalls = CellHalf - abs(p);
  float wear = TurnedNoise(p * 0.9, vec2(0.6, -0.8)).x;
  // The concrete runs on a little way under the walls, and ends raggedly.
  bool poured = min(toWalls.x, toWalls.y) + 0.3 + wear * 0.3 + Noise(p * 11.0).x * 0.07 > 0.0;
  Look look = Raw;
  if (poured) look = Poured;

  Stone stone = StoneAt(look, p, vec2(0.0), PixelSize(p));
  stone.tone *= 1.0 + wear * 0.35;
  vec2 grime = 1.0 - clamp(abs(toWalls) * (2.0 + wear * 2.0), 0.0, 1.0);
  vec2 clean = 1.0 - 0.42 * grime * grime;
  mat3 frame = mat3(vec3(1.0, 0.0, 0.0), vec3(0.0, 0.0, 1.0), vNormal);
  fragColor = ShadeStone(stone, vPosition, frame, poured ? clean.x * clean.y : 0.9);
}

#endif
