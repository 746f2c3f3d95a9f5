// Props, doors and tools.

#include "Standard/Lit.glsl"
