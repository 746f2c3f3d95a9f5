#pragma once

#include "platform/core/math.h"

namespace WorldPopup {

/// Floats "+$value" up from a place in the world.
void Money(Vec3 position, int value, float scale = 1);

}  // namespace WorldPopup
