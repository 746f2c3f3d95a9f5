#include "Rock/Looks.glsl"

// Cast on boards, which left their marks.
const Look Poured = Look(vec4(0.72, 0.725, 0.72, 0.08), vec4(0.61, 0.61, 0.59, 1.5), vec4(3.0, 0.25, 0.37, 0.003),
                         vec4(0.44, 0.44, 0.44, 0.003), vec4(0.42, 0.42, 0.42, 0.08), vec4(14.0, 50.0, 0.26, 0.0),
                         vec4(0.30, 0.0, 0.22, 0.0), vec4(0.0, 0.0, 1.0, 0.0));
// Slate that has come away in flakes.
const Look Raw = Look(vec4(0.60, 0.575, 0.55, 0.14), vec4(0.51, 0.49, 0.47, 2.4), vec4(90.0, 90.0, 0.5, 0.0),
                      vec4(0.0), vec4(0.0), vec4(2.6, 4.2, 0.0, 0.0),
                      vec4(0.80, 0.62, 0.0, 0.26), vec4(0.0, 0.0, 1.0, 0.0));

#include "Rock/Slab.glsl"
