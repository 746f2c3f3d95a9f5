// A picture on a canvas. The canvas chooses its mipmap, and passes the level in aUv1.x.

VARYING vec3 uvAndLevel;
VARYING vec4 tint;

#ifdef VERTEX

void main() {
  uvAndLevel = vec3(aUv0, aUv1.x);
  tint = Premultiplied(SrgbToLinear(aColor));
  gl_Position = ToClip(WorldPosition());
}

#else

uniform sampler2D _BaseMap;

void main() { fragColor = textureLod(_BaseMap, uvAndLevel.xy, round(uvAndLevel.z)) * tint; }

#endif
