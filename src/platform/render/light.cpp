/*
 * Keeps the enabled lights, in the order in which they were enabled, and one ambient color for the
 * whole process.
 */
#include "platform/render/light.h"

namespace {
// Holds bare pointers, so a light must be disabled before it is destroyed.
std::vector<Light*> lights;
Color ambient = Colors::Black;
}  // namespace

Light::Light(Kind initialKind, Color initialColor, float initialIntensity, float initialRange)
    : kind(initialKind), color(initialColor), intensity(initialIntensity), range(initialRange) {}

const std::vector<Light*>& Light::AllRunning() { return lights; }

void Light::OnEnable() { lights.push_back(this); }

void Light::OnDisable() { std::erase(lights, this); }

Color Ambient::Get() { return ambient; }

void Ambient::Set(Color color) { ambient = color; }
