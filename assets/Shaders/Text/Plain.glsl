#include "Include/Text.glsl"

#ifdef FRAGMENT

void main() {
  float coverage = Coverage(Depth());
  // Blended in linear light, dark strokes look thinner than they are and light ones bolder.
  float lightness = sqrt(dot(ink.rgb, vec3(0.3, 0.6, 0.1)));
  coverage += coverage * (1.0 - coverage) * mix(0.9, -0.4, lightness);
  fragColor = Premultiplied(ink) * coverage;
}

#endif
