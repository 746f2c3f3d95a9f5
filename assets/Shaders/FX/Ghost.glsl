// Where a charge would go: a hologram in "_Color", with lines that climb it.

#include "Include/Rim.glsl"

#ifdef VERTEX

void main() {
  PassRim();
  gl_Position = ToClip(WorldPosition());
}

#else

uniform vec4 _Color;

void main() {
  float lines = 0.85 + 0.15 * sin(vRimPosition.y * 260.0 - uTime.y * 6.0);
  fragColor = Premultiplied(vec4(_Color.rgb, _Color.a * lines * (0.25 + 0.6 * Rim() * Rim())));
}

#endif
