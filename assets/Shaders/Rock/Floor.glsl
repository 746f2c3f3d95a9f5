#include "Rock/Looks.glsl"

// Worn screed, cast in bays.
const Look Poured = Look(vec4(0.52, 0.515, 0.50, 0.34), vec4(0.42, 0.415, 0.40, 2.6), vec4(2.0, 2.0, 0.5, 0.003),
                         vec4(0.22, 0.215, 0.21, 0.006), vec4(0.38, 0.375, 0.36, 0.14), vec4(52.0, 52.0, 0.26, 0.0),
                         vec4(0.36, 0.0, 0.16, 0.0), vec4(0.0, 0.0, 1.0, 0.0));
// Trodden earth and gravel.
const Look Raw = Look(vec4(0.57, 0.525, 0.46, 0.10), vec4(0.47, 0.425, 0.37, 3.4), vec4(90.0, 90.0, 0.5, 0.0),
                      vec4(0.0), vec4(0.70, 0.68, 0.65, 0.26), vec4(14.0, 16.0, 0.34, 0.0),
                      vec4(0.95, 0.30, 0.0, 0.14), vec4(0.0, 0.0, 1.0, 0.0));

#include "Rock/Slab.glsl"
