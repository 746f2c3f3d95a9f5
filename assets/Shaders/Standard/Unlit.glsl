// The base colour times the base map times the vertex colour, which is sRGB.

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX

uniform vec4 _BaseColor;

void main() {
  vUv = aUv0;
  vColor = Premultiplied(_BaseColor * SrgbToLinear(aColor));
  gl_Position = ToClip(WorldPosition());
}

#else

uniform sampler2D _BaseMap;

void main() { fragColor = vColor * texture(_BaseMap, vUv); }

#endif
