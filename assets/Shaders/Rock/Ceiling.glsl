#include "Rock/Looks.glsl"

// Cast on boards, which left their marks.
const Look Poured = Look(vec4(0.66, 0.665, 0.66, 0.08), vec4(0.53, 0.53, 0.51, 1.5), vec4(3.0, 0.25, 0.37, 0.003),
                         vec4(0.44, 0.44, 0.44, 0.003), vec4(0.42, 0.42, 0.42, 0.08), vec4(14.0, 50.0, 0.26, 0.0),
                         vec4(0.30, 0.0, 0.22, 0.0), vec4(0.0, 0.0, 1.0, 0.0));
// Slate that has come away in flakes.
const Look Raw = Look(vec4(0.48, 0.46, 0.44, 0.14), vec4(0.35, 0.335, 0.325, 2.4), vec4(90.0, 90.0, 0.5, 0.0),
                      vec4(0.0), vec4(0.0), vec4(2.6, 4.2, 0.0, 0.0),
                      vec4(0.70, 0.50, 0.0, 0.30), vec4(0.0, 0.0, 1.0, 0.0));

#include "Rock/Slab.glsl"
