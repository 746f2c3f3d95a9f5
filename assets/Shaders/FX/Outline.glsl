// The mesh again in "_Color", swollen by "_Width" metres. The stencil leaves only what sticks out around the original.

#ifdef VERTEX

uniform float _Width;

void main() {
  // Faces pushed along their normals alone would part at hard edges, so each also spreads away from the origin.
  mat3 axes = mat3(normalize(aModel[0]), normalize(aModel[1]), normalize(aModel[2]));
  vec3 corner = axes * clamp(aPosition * 50.0, -1.0, 1.0);
  vec3 normal = WorldNormal();
  vec3 spread = corner - normal * dot(corner, normal);
  gl_Position = ToClip(WorldPosition() + (normal + spread * 0.7) * _Width);
}

#else

uniform vec4 _Color;

void main() { fragColor = Premultiplied(_Color); }

#endif
