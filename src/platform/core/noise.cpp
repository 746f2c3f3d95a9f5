/*
 * Shifts glm's signed Perlin noise into 0..1, clamping any overshoot.
 */
#include "platform/core/noise.h"

#include <glm/gtc/noise.hpp>

#include "platform/core/math.h"

float Perlin(float x, float y) { return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y))); }
