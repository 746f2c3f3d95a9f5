#pragma once

#include "platform/core/math.h"

/// The particles that rock throws. They live on a node "RockFx", made by the first effect in each scene.
namespace RockFx {

/// Chips and grit where a fist meets rock; ten of each at force 1.
void Knock(Vec3 point, Vec3 normal, int tier, float force);
/// Where a fist meets steel.
void Sparks(Vec3 point, Vec3 normal, int count);
/// A flash, fire, sparks, chips, grit and smoke.
void Blast(Vec3 centre, Vec3 normal, float radius, int tier);

namespace Flash {

/// A warm light that flickers out within a third of a second.
void Spawn(Vec3 at);

}  // namespace Flash

}  // namespace RockFx
