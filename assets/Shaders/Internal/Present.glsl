// Copies the frame to the window with one triangle, given in clip space.

#ifdef VERTEX

out vec2 vUv;

void main() {
  vUv = aPosition.xy * 0.5 + 0.5;
  gl_Position = vec4(aPosition, 1.0);
}

#else

in vec2 vUv;

uniform sampler2D _BaseMap;
// 0 where the window encodes sRGB by itself.
uniform float _Encode;

// A fit to the sRGB curve within one step of 255, and far cheaper than a power on a software renderer.
vec3 LinearToSrgb(vec3 c) {
  vec3 root2 = sqrt(c);
  vec3 root4 = sqrt(root2);
  vec3 curve = 0.662002687 * root2 + 0.684122060 * root4 - 0.323583601 * sqrt(root4) - 0.0225411470 * c;
  return mix(curve, c * 12.92, lessThan(c, vec3(0.0031308)));
}

void main() {
  vec3 color = textureLod(_BaseMap, vUv, 0.0).rgb;
  fragColor = vec4(mix(color, LinearToSrgb(color), _Encode), 1.0);
}

#endif
