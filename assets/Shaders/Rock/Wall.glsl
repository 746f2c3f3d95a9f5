// The chunks of the rock walls. chunk_mesher.h describes the vertices.

#include "Rock/Looks.glsl"

// 1 on the faces that digging has laid bare, which show their cells; 0 on the wall's own, which read as one surface.
uniform float _Dug;

// w is the occlusion.
VARYING vec4 vPosition;
// Metres in the face's plane, and the same from 0 to 1 across the cell.
VARYING vec4 vPlace;
// w is how much the cell shudders.
flat VARYING vec4 vNormal;
// The cell's random value, its tier and its damage from 0 to 1.
flat VARYING vec3 vCell;

#ifdef VERTEX

// The last blow that cracked rock: where it landed and its radius; its force and its age in seconds.
uniform vec4 _HitPos;
uniform vec4 _HitShake;

const float HitTime = 0.22;

void main() {
  vec3 position = WorldPosition();
  float away = distance(position, _HitPos.xyz);
  float shudder = _HitShake.x * Saturate(1.0 - _HitShake.y / HitTime) * Saturate(1.6 - away / (_HitPos.w + 1e-4));
  // By the position alone, so that faces which share a corner stay joined.
  position += sin(_HitShake.y * vec3(95.0, 120.0, 105.0) - away * 14.0 + vec3(1.0, 2.5, 4.0)) * (shudder * 0.009);

  vPosition = vec4(position, aColor.r);
  vPlace = vec4(aUv0, abs(aNormal.z) > 0.5 ? aUv1.xy : aUv1.yx);
  vNormal = vec4(aNormal, shudder);
  vCell = vec3(aUv1.zw, 1.0 - aColor.g);
  gl_Position = ToClip(position);
}

#else

#include "Rock/Stone.glsl"

const float CellSize = 0.125;
const float WallHeight = 3.0;
const float CracksPerMetre = 13.0;

// One net of cracks runs through all cells. In each it shows from the middle outwards, and gapes, as damage grows.
void AddCracks(inout Stone stone, vec2 p, vec2 onFace, float damage, float pixel) {
  Grain shard = GrainAt(p * CracksPerMetre + stone.lumps.x * vec2(0.3, -0.25) + stone.grit.x * vec2(0.08, 0.09));
  float spread = sqrt(damage);
  float open = Saturate((0.27 + spread * 0.8 - length(onFace - 0.5)) * 3.0) * step(0.001, damage);
  float halfWidth = open * (0.0009 + 0.0022 * damage) * (1.0 + stone.lumps.x * 1.7);
  float away = shard.toEdge / CracksPerMetre;
  float crack = LineCover(away, halfWidth, pixel);
  float lip = LineCover(away, halfWidth * 2.8, pixel) - crack;

  // Crushed rock is pale, which is what shows a crack in the dark kinds.
  stone.color = mix(stone.color, vec3(0.8), Saturate(lip) * 0.22 + open * damage * 0.06);
  stone.tone *= 1.0 - 0.88 * crack;
  stone.tone *= 1.0 + (shard.random.z - 0.6) * (open * damage * 0.4);
  stone.smoothness *= 1.0 - crack;
  stone.slope += (shard.random.xy - 0.5) * (open * damage * 0.7);
}

void main() {
  vec3 normal = vNormal.xyz;
  vec3 axis = abs(normal);
  mat3 frame = mat3(vec3(1.0 - axis.x, 0.0, axis.x), vec3(0.0, 1.0 - axis.y, axis.y), normal);
  float pixel = PixelSize(vPlace.xy);
  float damage = vCell.z;
  vec3 own = fract(vCell.x * vec3(1.0, 37.0, 113.0)) - 0.5;

  // Chosen for each pixel: handing all of a look's numbers on from each corner costs a software renderer far more.
  Look look = LookOf(vCell.y, _Dug > 0.5, abs(vNormal.y) > 0.5);
  float broken = _Dug * look.finish.w;
  Stone stone = StoneAt(look, vPlace.xy, own.yz * (broken * 9.0), pixel);
  stone.tone *= (1.0 + own.x * 0.22 * broken) * (1.0 + vNormal.w * 0.35);
  // Damp has run down whatever was built rather than dug.
  float streak = Noise(vPlace.xy * vec2(6.5, 0.55) + stone.lumps.yz * 0.03).x;
  stone.tone *= 1.0 + streak * (0.12 + 0.09 * vPosition.y) * (1.0 - broken);
  stone.slope += own.yz * (0.3 * broken);
  // Each block broke away on its own: some of its sides are chipped, by different amounts, and some broke clean, so that
  // the blocks do not line up like tiles.
  vec4 chips = fract(vCell.x * vec4(7.0, 19.0, 53.0, 89.0));
  vec4 sides = step(0.4, chips) * (chips * 2.0 - 0.3);
  AddRim(stone, vPlace.zw, sides + 1e-3, 0.11, max(broken, damage * 0.7) * Resolved(CellSize * 0.2, pixel), 0.76);
  AddCracks(stone, vPlace.xy, vPlace.zw, damage, pixel);

  // The floor and the ceiling are no cells, so the mesh knows nothing of the corners that they make.
  float toSlab = min(vPosition.y, WallHeight - vPosition.y);
  float corner = 1.0 - Saturate(toSlab * 2.5);
  fragColor = ShadeStone(stone, vPosition.xyz, frame, vPosition.w * (1.0 - 0.4 * corner * corner));
}

#endif
