// Sparks, smoke, dust and halos.

#include "Standard/Particles.glsl"
