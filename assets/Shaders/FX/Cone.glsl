// The vacuum's cone: a barely visible sleeve that ends in a ring, and swirls of air that run along it with "_Power",
// inwards for a "_FlowDir" of 1 and outwards for -1.
//
// On the sleeve the first UV runs around and along it. On the cap its y is 2, and the second UV is the unit disc.

VARYING vec2 vUv;
VARYING vec2 vDisc;

#ifdef VERTEX

void main() {
  vUv = aUv0;
  vDisc = aUv1.xy;
  gl_Position = ToClip(WorldPosition());
}

#else

uniform vec4 _Color;
uniform float _Power;
uniform float _FlowDir;

const float Tau = 6.2831853;

float Sleeve() {
  float flow = vUv.y * 5.0 + uTime.x * 4.0 * _FlowDir;
  float swirl = smoothstep(0.45, 1.0, sin((flow + vUv.x * 3.0) * Tau));
  float wisps = 0.55 + 0.45 * sin((vUv.x * 7.0 - flow * 0.35) * Tau);
  float ends = smoothstep(0.0, 0.05, vUv.y) * smoothstep(1.0, 0.45, vUv.y);
  return ends * (0.012 + _Power * (0.012 + 0.1 * swirl * wisps));
}

float Cap() {
  float rim = smoothstep(0.93, 0.97, length(vDisc)) * smoothstep(1.0, 0.985, length(vDisc));
  return rim * (0.12 + 0.12 * _Power);
}

void main() { fragColor = Premultiplied(vec4(_Color.rgb, _Color.a * (vUv.y > 1.5 ? Cap() : Sleeve()))); }

#endif
