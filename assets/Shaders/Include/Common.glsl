// What every shader starts with. A shader is one file, compiled once with VERTEX defined and once with FRAGMENT.
//
// Uniforms whose names begin with an underscore come from the material, else from the shader globals. Unset ones are
// zero, except that "_BaseColor", "_Color" and textures are white. Output is linear colour with premultiplied alpha.

uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
// x is game time and y real time, in seconds.
uniform vec2 uTime;
uniform vec2 uScreenSize;

vec3 SrgbToLinear(vec3 c) { return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878); }
vec4 SrgbToLinear(vec4 c) { return vec4(SrgbToLinear(c.rgb), c.a); }
vec4 Premultiplied(vec4 c) { return vec4(c.rgb * c.a, c.a); }
float Saturate(float x) { return clamp(x, 0.0, 1.0); }

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv0;
layout(location = 3) in vec4 aUv1;
layout(location = 4) in vec4 aColor;
// From the mesh's space to the world's, for single and instanced draws alike.
layout(location = 5) in mat4x3 aModel;

vec3 WorldPosition() { return aModel * vec4(aPosition, 1.0); }

vec3 WorldNormal() {
  vec3 squaredScale = vec3(dot(aModel[0], aModel[0]), dot(aModel[1], aModel[1]), dot(aModel[2], aModel[2]));
  return normalize(mat3(aModel) * (aNormal / squaredScale));
}

// In the overlay, "world" positions are pixels.
vec4 ToClip(vec3 world) { return uViewProjection * vec4(world, 1.0); }

#else
#define VARYING in

out vec4 fragColor;

#endif
