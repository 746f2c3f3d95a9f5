// One colour all over: "_BaseColor" times "_Color", so that either may be set.

#ifdef VERTEX

void main() { gl_Position = ToClip(WorldPosition()); }

#else

uniform vec4 _BaseColor;
uniform vec4 _Color;

void main() { fragColor = Premultiplied(_BaseColor * _Color); }

#endif
