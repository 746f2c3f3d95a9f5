// Distance-field glyphs, on a canvas or in the world. Lengths are in em.

VARYING vec2 uv;
VARYING vec4 ink;
VARYING float weight;

#ifdef VERTEX

uniform vec4 _BaseColor;

void main() {
  uv = aUv0;
  ink = SrgbToLinear(aColor) * _BaseColor;
  weight = aUv1.x;
  gl_Position = ToClip(WorldPosition());
}

#else

uniform sampler2D _BaseMap;

// As in GlyphAtlas.
const float TexelsPerEm = 64.0;
const float Spread = 10.0 / TexelsPerEm;

// How far inside the glyph's edge the pixel lies; negative outside.
float Depth() { return (texture(_BaseMap, uv).r * 2.0 - 1.0) * Spread + weight * 0.5; }

// The share of the pixel that lies inside an edge.
float Coverage(float depth) {
  vec2 texel = uv * vec2(textureSize(_BaseMap, 0));
  float pixel = length(vec4(dFdx(texel), dFdy(texel))) * 0.7071 / TexelsPerEm;
  // In tiny text a pixel is wider than the field, whose rim must still come out clear.
  return Saturate(depth / min(pixel, 2.0 * Spread - weight) + 0.5);
}

#endif
