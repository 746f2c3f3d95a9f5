// For the overlay and for pictures in the world.

#include "Standard/Unlit.glsl"
