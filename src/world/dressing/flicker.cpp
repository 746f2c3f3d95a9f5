/*
 * Scales the intensity a light had at the start by two blended noise waves.
 */
#include "world/dressing/flicker.h"

#include "platform/core/noise.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/light.h"
#include "platform/scene/node.h"

FlameNoise::FlameNoise(float swayRate, float flutterRate, float flutterShare)
    : sway(swayRate), flutter(flutterRate), share(flutterShare), seed(Random::Value() * 100) {}

float FlameNoise::Now() const {
  const float t = static_cast<float>(Time::Now()) + seed;
  return Lerp(Perlin(t * sway, seed), Perlin(t * flutter, seed + 3), share);
}

void Flicker::OnStart() {
  lamp = Owner().Get<Light>();
  if (lamp) baseIntensity = lamp->intensity;
}

void Flicker::OnUpdate() {
  // Noise of 0 gives 0.78 of the base, 1 gives 1.14. Other changes to the intensity are
  // overwritten.
  if (lamp) lamp->intensity = baseIntensity * (0.78f + 0.36f * noise.Now());
}
