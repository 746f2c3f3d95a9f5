// A particle brings its colour as the vertex colour.

#include "Standard/Unlit.glsl"
