#include "Rock/Looks.glsl"

// Worn screed, cast in bays.
const Look Poured = Look(vec4(0.52, 0.515, 0.50, 0.34), vec4(0.42, 0.415, 0.40, 2.6), vec4(2.0, 2.0, 0.5, 0.003),
                         vec4(0.22, 0.215, 0.21, 0.006), vec4(0.33, 0.325, 0.31, 0.16), vec4(36.0, 36.0, 0.26, 0.0),
                         vec4(0.26, 0.0, 0.16, 0.0), vec4(0.0, 0.0, 1.0, 0.0));
// Trodden earth and gravel.
const Look Raw = Look(vec4(0.50, 0.455, 0.39, 0.10), vec4(0.37, 0.33, 0.285, 3.4), vec4(90.0, 90.0, 0.5, 0.0),
                      vec4(0.0), vec4(0.60, 0.575, 0.53, 0.20), vec4(19.0, 22.0, 0.30, 0.0),
                      vec4(0.85, 0.16, 0.0, 0.10), vec4(0.0, 0.0, 1.0, 0.0));

#include "Rock/Slab.glsl"
