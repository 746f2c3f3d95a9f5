#pragma once

#include "platform/render/model.h"

/// From a taped-up tin can at level 0 to a violet cannon at 5. The barrel points along z, the grip is at the origin
/// and the child "Nozzle" ends at the level's tip.
ModelPtr MakeVacuumGun(int level);
