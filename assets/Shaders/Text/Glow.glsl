// The lit letters of a gauge: a halo in the text's own colour, tinted by _GlowColor, around a paler core.

#include "Include/Text.glsl"

#ifdef FRAGMENT

uniform vec4 _GlowColor;
uniform float _GlowWidth;
uniform float _CoreWhite;

void main() {
  float depth = Depth();
  float nearness = Saturate(1.0 + depth / _GlowWidth);
  // Without alpha the halo is added to what lies behind, so that it never dims the letter before.
  vec4 halo = vec4(ink.rgb * _GlowColor.rgb * _GlowColor.a * nearness * nearness * nearness, 0.0);
  vec4 core = vec4(mix(ink.rgb, vec3(1.0), _CoreWhite), 1.0);
  fragColor = mix(halo, core, Coverage(depth)) * ink.a;
}

#endif
