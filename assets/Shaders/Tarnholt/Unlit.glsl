// Things that glow by themselves.

#include "Standard/Unlit.glsl"
