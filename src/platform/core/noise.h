#pragma once

/// Smooth, repeatable noise in 0..1, with about one bump to the unit. The rock of every saved world depends on it.
float Perlin(float x, float y);
