// Cubes of debris, moving or at rest. uv1.w is the tier.

#include "Rock/Looks.glsl"

// w is the occlusion.
VARYING vec4 vPosition;
// From 0 to 1 across the face.
VARYING vec2 vOnFace;
// w is the tier.
flat VARYING vec4 vNormal;
// The face's first axis; w tells one cube from the next.
flat VARYING vec4 vAcross;

#ifdef VERTEX

void main() {
  vec3 across = abs(aNormal.y) > 0.5 ? vec3(1.0, 0.0, 0.0) : cross(vec3(0.0, 1.0, 0.0), aNormal);
  float edge = length(aModel[0]);
  vec3 position = WorldPosition();
  // A cube mostly lies on or between others, so it darkens towards its foot. That is what gives a pile depth.
  vPosition = vec4(position, min(0.78 + 0.75 * (position.y - aModel[3].y) / edge, 1.15));
  vOnFace = vec2(dot(aPosition, across), dot(aPosition, cross(aNormal, across))) + 0.5;
  vNormal = vec4(mat3(aModel) * aNormal / edge, aUv1.w);
  // No two cubes are quite of a size, and a cube keeps its size whether it flies, rests or is saved.
  vAcross = vec4(mat3(aModel) * across / edge, edge * 1000.0);
  gl_Position = ToClip(position);
}

#else

#include "Rock/Stone.glsl"

const float CellSize = 0.125;

void main() {
  mat3 frame = mat3(vAcross.xyz, cross(vNormal.xyz, vAcross.xyz), vNormal.xyz);
  // Chosen for each pixel: handing all of a look's numbers on from each corner costs a software renderer far more.
  Look look = LookOf(vNormal.w, true, false);
  // Tiles and plates are as large as a cube, and sit square on it.
  vec2 p = vOnFace * CellSize + (vNormal.w < 8.5 ? vAcross.w * vec2(0.7, 0.3) : vec2(0.0));
  float pixel = PixelSize(vOnFace) * CellSize;

  Stone stone = StoneAt(look, p, vec2(0.0), pixel);
  stone.tone *= 0.9 + 0.4 * abs(fract(vAcross.w) - 0.5) * 2.0;
  AddRim(stone, vOnFace, vec4(1.0), 0.13, Resolved(CellSize * 0.25, pixel), 1.4);
  fragColor = ShadeStone(stone, vPosition.xyz, frame, vPosition.w);
}

#endif
