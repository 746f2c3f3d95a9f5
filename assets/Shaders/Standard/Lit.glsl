// Lit and shadowed. The albedo is the base colour times the base map times the vertex colour, which is sRGB.

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX

uniform vec4 _BaseColor;

void main() {
  vPosition = WorldPosition();
  vNormal = WorldNormal();
  vUv = aUv0;
  vColor = Premultiplied(_BaseColor * SrgbToLinear(aColor));
  gl_Position = ToClip(vPosition);
}

#else

#include "Include/Lighting.glsl"

uniform sampler2D _BaseMap;
uniform float _Smoothness;
uniform float _Metallic;
uniform vec4 _EmissionColor;

void main() {
  vec4 base = vColor * texture(_BaseMap, vUv);
  Surface surface = MatteSurface(vPosition, normalize(gl_FrontFacing ? vNormal : -vNormal), base.rgb);
  surface.smoothness = _Smoothness;
  surface.metallic = _Metallic;
  surface.emission = _EmissionColor.rgb;
  fragColor = vec4(Shade(surface), base.a);
}

#endif
