// Letters with a rim, which read against any rock.

#include "Include/Text.glsl"

#ifdef FRAGMENT

uniform vec4 _OutlineColor;
uniform float _OutlineWidth;

void main() {
  float depth = Depth();
  vec4 rim = Premultiplied(_OutlineColor) * Coverage(depth + _OutlineWidth);
  fragColor = mix(rim, vec4(ink.rgb, 1.0), Coverage(depth)) * ink.a;
}

#endif
