// A treasure's glow through what covers it, in "_Color" times "_Strength".

#include "Include/Rim.glsl"

#ifdef VERTEX

// The glow is drawn where something is in front of it. Brought this much nearer, the treasure itself never is.
const float Lead = 0.03;

void main() {
  PassRim();
  gl_Position = ToClip(vRimPosition + normalize(uCameraPosition - vRimPosition) * Lead);
}

#else

uniform vec4 _Color;
uniform float _Strength;

void main() { fragColor = Premultiplied(vec4(_Color.rgb, Saturate(_Color.a * _Strength * (0.35 + 0.65 * Rim())))); }

#endif
