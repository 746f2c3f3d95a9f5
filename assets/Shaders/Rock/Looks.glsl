// What each kind of stone looks like. All kinds run the same code on different numbers, since a chunk mixes them and
// software renderers pay for every branch, taken or not. Colours are sRGB and lengths metres.

struct Look {
  // Colour, and smoothness.
  vec4 base;
  // The colour that blotches tend to, and the blotches to a metre.
  vec4 blotch;
  // A block's width and height, the shift from row to row, and how far the rows wander.
  vec4 course;
  // Colour, and half the width.
  vec4 joint;
  // Colour, and the share of grains that hold one.
  vec4 fleck;
  // Grains to a metre across and up, a fleck's radius in grains, and how hollow it is.
  vec4 grain;
  // Roughness, the tilt of each grain, and how much blocks and grains differ in tone.
  vec4 relief;
  // Metalness, a rivet's radius (a hole's when negative), the rivets' pitch, and how much digging shows the cells.
  vec4 finish;
};

const Look TierLooks[11] = Look[](
    // Concrete: shuttering seams, tie holes and air pockets.
    Look(vec4(0.65, 0.66, 0.66, 0.16), vec4(0.53, 0.535, 0.52, 2.3), vec4(1.5, 0.75, 0.0, 0.002),
         vec4(0.38, 0.385, 0.39, 0.003), vec4(0.40, 0.40, 0.40, 0.11), vec4(48.0, 48.0, 0.22, 0.0),
         vec4(0.34, 0.0, 0.22, 0.0), vec4(0.0, -0.017, 0.75, 1.0)),
    // Brick.
    Look(vec4(0.62, 0.34, 0.235, 0.12), vec4(0.45, 0.27, 0.21, 7.0), vec4(0.25, 0.125 / 1.5, 0.5, 0.002),
         vec4(0.63, 0.59, 0.52, 0.0062), vec4(0.32, 0.20, 0.16, 0.16), vec4(70.0, 85.0, 0.30, 0.0),
         vec4(0.55, 0.0, 0.62, 0.0), vec4(0.0, 0.0, 1.0, 0.55)),
    // Clay: smooth and damp, with the odd pebble.
    Look(vec4(0.70, 0.50, 0.26, 0.40), vec4(0.55, 0.35, 0.18, 4.0), vec4(40.0, 0.21, 0.37, 0.12),
         vec4(0.0), vec4(0.47, 0.39, 0.31, 0.045), vec4(22.0, 28.0, 0.26, 0.0),
         vec4(0.32, 0.16, 0.16, 0.0), vec4(0.0, 0.0, 1.0, 1.0)),
    // Limestone: pale beds with shells.
    Look(vec4(0.88, 0.83, 0.70, 0.14), vec4(0.77, 0.71, 0.58, 5.0), vec4(40.0, 0.43, 0.37, 0.07),
         vec4(0.62, 0.57, 0.45, 0.0016), vec4(0.53, 0.47, 0.36, 0.24), vec4(21.0, 25.0, 0.42, 1.0),
         vec4(0.55, 0.0, 0.10, 0.0), vec4(0.0, 0.0, 1.0, 1.0)),
    // Sandstone: thin wandering bands.
    Look(vec4(0.90, 0.64, 0.38, 0.06), vec4(0.80, 0.50, 0.29, 1.6), vec4(90.0, 0.034, 0.37, 0.13),
         vec4(0.90, 0.72, 0.47, 0.0022), vec4(0.95, 0.80, 0.56, 0.30), vec4(170.0, 170.0, 0.32, 0.0),
         vec4(0.40, 0.0, 0.66, 0.10), vec4(0.0, 0.0, 1.0, 0.8)),
    // Granite: crystals of pink, grey and black.
    Look(vec4(0.67, 0.64, 0.64, 0.42), vec4(0.62, 0.48, 0.46, 16.0), vec4(40.0, 40.0, 0.0, 0.0),
         vec4(0.0), vec4(0.17, 0.16, 0.17, 0.22), vec4(80.0, 92.0, 0.85, 0.0),
         vec4(0.40, 0.16, 0.0, 0.75), vec4(0.0, 0.0, 1.0, 1.0)),
    // Basalt: upright columns.
    Look(vec4(0.33, 0.365, 0.42, 0.40), vec4(0.235, 0.26, 0.305, 6.0), vec4(0.1, 0.46, 0.37, 0.035),
         vec4(0.12, 0.13, 0.16, 0.0024), vec4(0.13, 0.14, 0.17, 0.16), vec4(60.0, 45.0, 0.26, 0.0),
         vec4(0.65, 0.0, 0.40, 0.0), vec4(0.0, 0.0, 1.0, 0.5)),
    // Obsidian: glass that breaks in shells.
    Look(vec4(0.23, 0.20, 0.31, 0.62), vec4(0.33, 0.26, 0.45, 3.0), vec4(40.0, 40.0, 0.0, 0.0),
         vec4(0.0), vec4(0.0), vec4(9.0, 13.0, 0.0, 0.0),
         vec4(0.07, 0.55, 0.0, 0.70), vec4(0.45, 0.0, 1.0, 0.8)),
    // Old lining: small sooty tiles.
    Look(vec4(0.54, 0.29, 0.21, 0.38), vec4(0.30, 0.21, 0.18, 9.0), vec4(0.0625, 0.0625, 0.0, 0.001),
         vec4(0.22, 0.19, 0.17, 0.003), vec4(0.68, 0.58, 0.47, 0.10), vec4(55.0, 55.0, 0.34, 0.0),
         vec4(0.35, 0.0, 0.45, 0.0), vec4(0.0, 0.0, 1.0, 0.6)),
    // Iron plate, far gone in rust.
    Look(vec4(0.30, 0.25, 0.23, 0.36), vec4(0.54, 0.28, 0.13, 14.0), vec4(0.125, 0.125, 0.0, 0.0),
         vec4(0.14, 0.10, 0.08, 0.002), vec4(0.62, 0.36, 0.16, 0.25), vec4(90.0, 90.0, 0.36, 0.0),
         vec4(0.45, 0.0, 0.20, 0.0), vec4(0.35, 0.008, 0.0625, 0.3)),
    // Steel: riveted sheets.
    Look(vec4(0.52, 0.555, 0.60, 0.56), vec4(0.40, 0.41, 0.43, 2.2), vec4(1.0, 0.75, 0.5, 0.0),
         vec4(0.08, 0.08, 0.09, 0.004), vec4(0.40, 0.27, 0.19, 0.03), vec4(50.0, 30.0, 0.24, 0.0),
         vec4(0.05, 0.0, 0.30, 0.0), vec4(0.4, 0.014, 0.125, 0.0)));

// Broken concrete has no seams, and shows the gravel in it: stones of many shades, broken flush with the cement.
const Look BrokenConcrete =
    Look(vec4(0.55, 0.555, 0.55, 0.08), vec4(0.46, 0.465, 0.46, 4.0), vec4(40.0, 40.0, 0.0, 0.0),
         vec4(0.0), vec4(0.64, 0.60, 0.53, 0.30), vec4(30.0, 34.0, 0.38, 0.0),
         vec4(0.70, 0.06, 0.0, 0.26), vec4(0.0, 0.0, 1.0, 1.0));

// Seen from above or below, basalt shows the ends of its columns.
const float Basalt = 7.0;
const Look ColumnEnds =
    Look(vec4(0.33, 0.365, 0.42, 0.40), vec4(0.235, 0.26, 0.305, 6.0), vec4(40.0, 40.0, 0.0, 0.0),
         vec4(0.0), vec4(0.0), vec4(11.0, 12.5, 0.0, 0.0),
         vec4(0.65, 0.80, 0.0, 0.40), vec4(0.0, 0.0, 1.0, 0.5));

Look LookOf(float tier, bool broken, bool level) {
  Look look = TierLooks[0];
  if (broken) look = BrokenConcrete;
  for (int i = 1; i < 11; ++i) {
    if (tier > float(i) + 0.5) look = TierLooks[i];
  }
  if (level && abs(tier - Basalt) < 0.5) look = ColumnEnds;
  return look;
}
